# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_explorer LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_explorer.cpp
  LIBS pm_app_ui Qt6::Test)
