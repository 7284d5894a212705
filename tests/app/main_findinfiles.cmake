# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_main_findinfiles LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_findinfiles.cpp
  LIBS pm_app_ui Qt6::Test)
add_dependencies(test_main_findinfiles pmfind)
