# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(test_shell_helper ${CMAKE_CURRENT_LIST_DIR}/shell_helper.cpp)
set_target_properties(test_shell_helper PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
pm_warnings(test_shell_helper)
pm_add_test(test_shell LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_Shell.cpp
  LIBS pm_platform)
add_dependencies(test_shell test_shell_helper)
target_compile_definitions(test_shell PRIVATE
  PM_SHELL_HELPER="$<TARGET_FILE:test_shell_helper>")
