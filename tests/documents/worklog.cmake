# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_worklog LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_WorkLog.cpp
  LIBS pm_documents)
