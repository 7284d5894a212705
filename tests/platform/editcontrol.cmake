# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
pm_add_test(test_editcontrol LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_EditControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_EditControlLoad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_EditAccessible.cpp
  LIBS pm_editcontrol Qt6::PrintSupport Qt6::Test)
