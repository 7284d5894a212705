# SPDX-License-Identifier: GPL-3.0-or-later
# The document wizard, table wizard, meta tag and body dialogs driven offscreen, and the same
# commands through the main window.
find_package(Qt6 REQUIRED COMPONENTS Test)
pm_add_test(test_wizard_ui LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ui_Wizards.cpp
  LIBS pm_elements_ui Qt6::Test)
add_dependencies(test_wizard_ui pm_data)
pm_add_test(test_wizard_main LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_Wizards.cpp
  LIBS pm_app_ui Qt6::Test)
add_dependencies(test_wizard_main pm_data)
