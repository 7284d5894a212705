# SPDX-License-Identifier: GPL-3.0-or-later
# The external tools' logic in pm_tools: tooldef.ini, filling a command, output line jumps,
# what the Run dialog does with its line.
target_sources(pm_tools PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ToolDef.h ${CMAKE_CURRENT_LIST_DIR}/ToolDef.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolLaunch.h ${CMAKE_CURRENT_LIST_DIR}/ToolLaunch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutputJump.h ${CMAKE_CURRENT_LIST_DIR}/OutputJump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunLine.h ${CMAKE_CURRENT_LIST_DIR}/RunLine.cpp)
