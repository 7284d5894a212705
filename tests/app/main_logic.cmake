# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_main_logic LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_logic.cpp
  LIBS pm_app_logic)
pm_add_test(test_CommandTable LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_CommandTable.cpp
  LIBS pm_app_logic pm_documents)
