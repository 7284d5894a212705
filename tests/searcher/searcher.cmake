# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_pmfind LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_pmfind.cpp
  LIBS Qt6::Core)
add_dependencies(test_pmfind pmfind)
