# SPDX-License-Identifier: GPL-3.0-or-later
# pm_findinfiles_ui: the dialog "Find in Files".
pm_ui_library(pm_findinfiles_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmFindInFiles.h ${CMAKE_CURRENT_LIST_DIR}/frmFindInFiles.cpp
  DEPS pm_findinfiles pm_platform pm_editor_config_ui pm_widgets_main)
