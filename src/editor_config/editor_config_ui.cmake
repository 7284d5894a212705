# SPDX-License-Identifier: GPL-3.0-or-later
# pm_editor_config_ui: editor settings on the edit control, options and help files dialogs,
# the help window.
pm_ui_library(pm_editor_config_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColorNumber.h ${CMAKE_CURRENT_LIST_DIR}/ColorNumber.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmHelp.h ${CMAKE_CURRENT_LIST_DIR}/frmHelp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mHelpView.h ${CMAKE_CURRENT_LIST_DIR}/mHelpView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmOptions.h ${CMAKE_CURRENT_LIST_DIR}/frmOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFileType.h ${CMAKE_CURRENT_LIST_DIR}/frmFileType.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mCodeMax.h ${CMAKE_CURRENT_LIST_DIR}/mCodeMax.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartingKeys.h ${CMAKE_CURRENT_LIST_DIR}/StartingKeys.cpp
  DEPS pm_editor_config pm_platform pm_editcontrol pm_check_rules)

# Writes data/config/hotkeys.dat from the starting key table (run by hand after changing it).
add_executable(pm_mkhotkeys EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/mkhotkeys.cpp)
target_link_libraries(pm_mkhotkeys PRIVATE pm_editor_config_ui)
pm_warnings(pm_mkhotkeys)
