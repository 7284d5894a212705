# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_link_builders LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_LinkBuilders.cpp
  LIBS pm_elements)
pm_add_test(test_ui_link_dialogs LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ui_LinkDialogs.cpp
  LIBS pm_elements_ui Qt6::Test)
