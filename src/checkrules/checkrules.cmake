# SPDX-License-Identifier: GPL-3.0-or-later
# pm_check_rules: the page checker's rules and categories, and the set switched on. QtCore
# only, so the options dialog lists the rules without the checker itself.
pm_logic_library(pm_check_rules
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CheckTypes.h
    ${CMAKE_CURRENT_LIST_DIR}/CheckRules.h ${CMAKE_CURRENT_LIST_DIR}/CheckRules.cpp)
