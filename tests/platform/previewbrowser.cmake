# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
pm_add_test(test_previewbrowser LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PreviewBrowser.cpp
  LIBS pm_previewbrowser Qt6::PrintSupport Qt6::Network Qt6::Test)
