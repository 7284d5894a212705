# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_main_programs LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_programs.cpp
  LIBS pm_app_ui Qt6::Test)
add_dependencies(test_main_programs test_console_helper)
target_compile_definitions(test_main_programs PRIVATE
  PM_CONSOLE_HELPER="$<TARGET_FILE:test_console_helper>")
