# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_editor_config LABEL core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_EditorSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_EditorFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_HelpFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_OptionsData.cpp
  LIBS pm_editor_config)
