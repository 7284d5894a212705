# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
pm_add_test(test_markup_ui LABEL gui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PrintQString.h
    ${CMAKE_CURRENT_LIST_DIR}/test_ui_TagPicker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ui_ColorToolbar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ui_SpecChar.cpp
  LIBS pm_markup_ui Qt6::Test)
# The shipped palette is read from the program folder.
add_dependencies(test_markup_ui pm_data)
