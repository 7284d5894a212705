# SPDX-License-Identifier: GPL-3.0-or-later
# pm_tools_ui: the forms of the tools ("Configure Tools", "Run").
pm_ui_library(pm_tools_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmTools.h ${CMAKE_CURRENT_LIST_DIR}/frmTools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRun.h ${CMAKE_CURRENT_LIST_DIR}/frmRun.cpp
  DEPS pm_tools pm_platform)
