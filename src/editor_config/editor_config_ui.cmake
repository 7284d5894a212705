# SPDX-License-Identifier: GPL-3.0-or-later
# pm_editor_config_ui: options and help files dialogs, the help window.
pm_ui_library(pm_editor_config_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColorNumber.h ${CMAKE_CURRENT_LIST_DIR}/ColorNumber.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmHelp.h ${CMAKE_CURRENT_LIST_DIR}/frmHelp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mHelpView.h ${CMAKE_CURRENT_LIST_DIR}/mHelpView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmOptions.h ${CMAKE_CURRENT_LIST_DIR}/frmOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFileType.h ${CMAKE_CURRENT_LIST_DIR}/frmFileType.cpp
  DEPS pm_editor_config pm_platform)
