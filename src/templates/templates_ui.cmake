# SPDX-License-Identifier: GPL-3.0-or-later
# pm_templates_ui: the chooser of templates and scripts.
pm_ui_library(pm_templates_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmNewFromTemplate.h ${CMAKE_CURRENT_LIST_DIR}/frmNewFromTemplate.cpp
  DEPS pm_templates pm_platform pm_previewbrowser pm_base)
