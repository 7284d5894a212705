# SPDX-License-Identifier: GPL-3.0-or-later
# pm_editor_config: editor settings, key bindings and macros files, options and help files.
pm_logic_library(pm_editor_config
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorSettings.h ${CMAKE_CURRENT_LIST_DIR}/EditorSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyTable.h ${CMAKE_CURRENT_LIST_DIR}/KeyTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorFiles.h ${CMAKE_CURRENT_LIST_DIR}/EditorFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpFiles.h ${CMAKE_CURRENT_LIST_DIR}/HelpFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpRequest.h ${CMAKE_CURRENT_LIST_DIR}/HelpRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsBinding.h ${CMAKE_CURRENT_LIST_DIR}/OptionsBinding.cpp
  DEPS pm_base)
