# SPDX-License-Identifier: GPL-3.0-or-later
# pm_tools: the logic of the tools (console runner, external tools). QtCore only.
pm_logic_library(pm_tools
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StdShell.h ${CMAKE_CURRENT_LIST_DIR}/StdShell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsoleLines.h ${CMAKE_CURRENT_LIST_DIR}/ConsoleLines.cpp
  DEPS pm_base)
