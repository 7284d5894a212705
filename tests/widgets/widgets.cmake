# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_toolbar_icons LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ToolbarIcons.cpp
  LIBS pm_widgets_main Qt6::Test)
