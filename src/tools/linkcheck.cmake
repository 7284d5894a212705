# SPDX-License-Identifier: GPL-3.0-or-later
# pm_linkcheck: the link check of pages (no widgets); the "Check Links" window shows it.
pm_logic_library(pm_linkcheck
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LinkChecker.h ${CMAKE_CURRENT_LIST_DIR}/LinkChecker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectLinkCheck.h ${CMAKE_CURRENT_LIST_DIR}/ProjectLinkCheck.cpp
  DEPS pm_markup pm_base)
