# SPDX-License-Identifier: GPL-3.0-or-later
# pm_explorer: the explorer's rules without windows (tree groups, patterns, preview kinds,
# the desktop's file associations).
pm_logic_library(pm_explorer
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExplorerRules.h ${CMAKE_CURRENT_LIST_DIR}/ExplorerRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesktopHandlers.h ${CMAKE_CURRENT_LIST_DIR}/DesktopHandlers.cpp
  DEPS pm_base)
