# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_explorer_rules LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ExplorerRules.cpp
  LIBS pm_explorer)
