# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_html5 LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_HtmlTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ParsedText.cpp
  LIBS pm_html5)
