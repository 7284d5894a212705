# SPDX-License-Identifier: GPL-3.0-or-later
# pm_html5: the HTML5 parse of a page with source positions (gumbo), shared by the preview's
# mapping, the page checker and spelling. QtCore only.
pm_logic_library(pm_html5
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HtmlTree.h ${CMAKE_CURRENT_LIST_DIR}/HtmlTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LineIndex.h ${CMAKE_CURRENT_LIST_DIR}/LineIndex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParseError.h ${CMAKE_CURRENT_LIST_DIR}/ParseError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParsedText.h ${CMAKE_CURRENT_LIST_DIR}/ParsedText.cpp
  DEPS PkgConfig::GUMBO)
