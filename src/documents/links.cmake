# SPDX-License-Identifier: GPL-3.0-or-later
# pm_links: the rules of following links (QtCore only); the document window follows them.
pm_logic_library(pm_links
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LinkRules.h ${CMAKE_CURRENT_LIST_DIR}/LinkRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Favourites.h ${CMAKE_CURRENT_LIST_DIR}/Favourites.cpp
  DEPS pm_markup pm_base)
