# SPDX-License-Identifier: GPL-3.0-or-later
# pm_check_ui: the check while typing (problem marks in the edit control) and the "Check
# Project" window over the site audit.
pm_ui_library(pm_check_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LiveCheck.h ${CMAKE_CURRENT_LIST_DIR}/LiveCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmSiteAudit.h ${CMAKE_CURRENT_LIST_DIR}/frmSiteAudit.cpp
  DEPS pm_check pm_editcontrol pm_linkcheck pm_platform)
