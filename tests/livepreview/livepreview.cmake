# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_livepreview_logic LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_LivePreviewRules.cpp
  LIBS pm_livepreview)
