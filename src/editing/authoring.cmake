# SPDX-License-Identifier: GPL-3.0-or-later
# pm_authoring: the rules of writing HTML by hand: paired tags, abbreviations and the CSS
# property table, colour values (QtCore, QColor of QtGui).
pm_logic_library(pm_authoring
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TagPairs.h ${CMAKE_CURRENT_LIST_DIR}/TagPairs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Abbreviation.h ${CMAKE_CURRENT_LIST_DIR}/Abbreviation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CssAssist.h ${CMAKE_CURRENT_LIST_DIR}/CssAssist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorValues.h ${CMAKE_CURRENT_LIST_DIR}/ColorValues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NewProfile.h ${CMAKE_CURRENT_LIST_DIR}/NewProfile.cpp
  DEPS pm_base Qt6::Gui)
