# SPDX-License-Identifier: GPL-3.0-or-later
# pm_app_ui: the main window and the application's own dialogs.
pm_ui_library(pm_app_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmMain.h ${CMAKE_CURRENT_LIST_DIR}/frmMain.cpp
  DEPS pm_base pm_platform)
