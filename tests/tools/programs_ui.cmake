# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_program_windows LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmClipboard.cpp
  LIBS pm_tools_ui Qt6::Test)
