# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_main_openmany LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_openmany.cpp
  LIBS pm_app_ui Qt6::Test)
