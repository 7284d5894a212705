# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_external_programs LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ExternalPrograms.cpp
  LIBS pm_tools)
add_dependencies(test_external_programs test_console_helper)
target_compile_definitions(test_external_programs PRIVATE
  PM_CONSOLE_HELPER="$<TARGET_FILE:test_console_helper>")
