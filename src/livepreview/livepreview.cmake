# SPDX-License-Identifier: GPL-3.0-or-later
# pm_livepreview: the live preview's rules: the site folder of a page and the mapping between
# the source's elements and the page's (QtCore only).
pm_logic_library(pm_livepreview
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SiteRoot.h ${CMAKE_CURRENT_LIST_DIR}/SiteRoot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextPlace.h ${CMAKE_CURRENT_LIST_DIR}/TextPlace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageMap.h ${CMAKE_CURRENT_LIST_DIR}/PageMap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageMapper.h ${CMAKE_CURRENT_LIST_DIR}/PageMapper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LivePage.h ${CMAKE_CURRENT_LIST_DIR}/LivePage.cpp
  DEPS pm_html5 pm_base PkgConfig::GUMBO)
