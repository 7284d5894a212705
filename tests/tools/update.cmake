# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_update LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_Update.cpp
  LIBS pm_update)
