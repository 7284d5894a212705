# SPDX-License-Identifier: GPL-3.0-or-later
# pm_widgets_main: the main window's small controls (status bar panels, lock keys, icons).
pm_ui_library(pm_widgets_main
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StatusPanels.h ${CMAKE_CURRENT_LIST_DIR}/StatusPanels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LockKeys.h ${CMAKE_CURRENT_LIST_DIR}/LockKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawnIcon.h ${CMAKE_CURRENT_LIST_DIR}/DrawnIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IconSketch.h ${CMAKE_CURRENT_LIST_DIR}/IconSketch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolbarIconTable.h
    ${CMAKE_CURRENT_LIST_DIR}/ToolbarIconsFile.cpp ${CMAKE_CURRENT_LIST_DIR}/ToolbarIconsMarkup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolbarIconsHtml5.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolbarIconEngine.h ${CMAKE_CURRENT_LIST_DIR}/ToolbarIconEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolbarIcons.h ${CMAKE_CURRENT_LIST_DIR}/ToolbarIcons.cpp)
# The lock keys come from the X server where there is one.
find_package(X11 QUIET)
if(X11_FOUND AND X11_Xkb_FOUND)
  target_link_libraries(pm_widgets_main PRIVATE X11::X11)
  target_compile_definitions(pm_widgets_main PRIVATE PM_HAVE_X11)
endif()
