# SPDX-License-Identifier: GPL-3.0-or-later
# tiny as a real process, asked over real HTTP on 127.0.0.1.
pm_add_test(test_tiny LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_tiny.cpp
  LIBS Qt6::Network Qt6::Test)
add_dependencies(test_tiny tiny)
target_compile_definitions(test_tiny PRIVATE PM_TINY="$<TARGET_FILE:tiny>")
