# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_projoptions LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_projoptions.cpp
  LIBS pm_app_ui)
