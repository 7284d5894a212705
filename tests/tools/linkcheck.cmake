# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_linkcheck LABEL core
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/markup/PrintQString.h
    ${CMAKE_CURRENT_LIST_DIR}/test_LinkChecker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ProjectLinkCheck.cpp
  LIBS pm_linkcheck)
