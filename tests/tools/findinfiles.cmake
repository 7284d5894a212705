# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_findinfiles LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_FindInFiles.cpp
  LIBS pm_findinfiles Qt6::Test)
add_dependencies(test_findinfiles pmfind)
