# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
pm_add_test(test_editor_config LABEL core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_EditorSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_EditorFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_HelpFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_OptionsBinding.cpp
  LIBS pm_editor_config)

pm_add_test(test_editor_config_ui LABEL gui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_frmOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_frmFileType.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_HelpView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_mCodeMax.cpp
  LIBS pm_editor_config_ui Qt6::Test)
