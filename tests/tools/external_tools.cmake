# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_tool_logic LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReceivedArguments.h ${CMAKE_CURRENT_LIST_DIR}/test_ToolLogic.cpp
  LIBS pm_tools)
add_dependencies(test_tool_logic test_console_helper)
target_compile_definitions(test_tool_logic PRIVATE
  PM_CONSOLE_HELPER="$<TARGET_FILE:test_console_helper>")
pm_add_test(test_frmtools LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmTools.cpp
  LIBS pm_tools_ui Qt6::Test)
