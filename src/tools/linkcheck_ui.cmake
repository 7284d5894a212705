# SPDX-License-Identifier: GPL-3.0-or-later
# pm_linkcheck_ui: the "Check Links" window.
pm_ui_library(pm_linkcheck_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmCheckLinks.h ${CMAKE_CURRENT_LIST_DIR}/frmCheckLinks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextExport.h ${CMAKE_CURRENT_LIST_DIR}/TextExport.cpp
  DEPS pm_linkcheck pm_platform pm_widgets_main)
