# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_main_html5 LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_html5.cpp
  LIBS pm_app_ui pm_check Qt6::Test)
