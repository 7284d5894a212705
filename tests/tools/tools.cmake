# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(test_console_helper ${CMAKE_CURRENT_LIST_DIR}/console_helper.cpp)
set_target_properties(test_console_helper PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
pm_warnings(test_console_helper)
pm_add_test(test_stdshell LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_StdShell.cpp
  LIBS pm_tools)
add_dependencies(test_stdshell test_console_helper)
target_compile_definitions(test_stdshell PRIVATE
  PM_CONSOLE_HELPER="$<TARGET_FILE:test_console_helper>")
pm_add_test(test_console_lines LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ConsoleLines.cpp
  LIBS pm_tools)
