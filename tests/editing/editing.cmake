# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
pm_add_test(test_editing_logic LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_editing_logic.cpp
  LIBS pm_editing)
add_dependencies(test_editing_logic pm_data)
pm_add_test(test_intelli_ui LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_intelli_ui.cpp
  LIBS pm_editing_ui pm_markup_ui Qt6::Test)
pm_add_test(test_editing_ui LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_editing_ui.cpp
  LIBS pm_editing_ui pm_app_logic pm_documents Qt6::Test)
