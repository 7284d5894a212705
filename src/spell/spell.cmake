# SPDX-License-Identifier: GPL-3.0-or-later
# pm_spell: spelling of what a page's reader sees, over enchant and the HTML5 parse.
pm_logic_library(pm_spell
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Speller.h ${CMAKE_CURRENT_LIST_DIR}/Speller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextRun.h ${CMAKE_CURRENT_LIST_DIR}/TextRun.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellCheck.h ${CMAKE_CURRENT_LIST_DIR}/SpellCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellSettings.h ${CMAKE_CURRENT_LIST_DIR}/SpellSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellPageCheck.h ${CMAKE_CURRENT_LIST_DIR}/SpellPageCheck.cpp
  DEPS pm_base pm_html5 pm_check PkgConfig::ENCHANT)
