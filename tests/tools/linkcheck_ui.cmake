# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_linkcheck_ui LABEL gui
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/markup/PrintQString.h
    ${CMAKE_CURRENT_LIST_DIR}/test_frmCheckLinks.cpp
  LIBS pm_linkcheck_ui Qt6::Test)
