# SPDX-License-Identifier: GPL-3.0-or-later
# pm_widgets_main: the main window's small controls (status bar panels, drawn icons).
pm_ui_library(pm_widgets_main
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StatusPanels.h ${CMAKE_CURRENT_LIST_DIR}/StatusPanels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawnIcon.h ${CMAKE_CURRENT_LIST_DIR}/DrawnIcon.cpp)
