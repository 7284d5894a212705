# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_templates LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_Templates.cpp
  LIBS pm_templates)
pm_add_test(test_templates_ui LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmNewFromTemplate.cpp
  LIBS pm_templates_ui Qt6::Test)
