# SPDX-License-Identifier: GPL-3.0-or-later
# pm_widgets: small reusable controls.
pm_ui_library(pm_widgets
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ctlRuler.h ${CMAKE_CURRENT_LIST_DIR}/ctlRuler.cpp
  DEPS pm_base)
