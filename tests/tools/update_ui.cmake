# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_frmupdate LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmUpdate.cpp
  LIBS pm_tools_ui Qt6::Test)
