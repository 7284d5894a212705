# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_settings LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_settings.cpp
  LIBS pm_base)
