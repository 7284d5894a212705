# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_list_question LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ListQuestion.cpp
  LIBS pm_platform Qt6::Test)
