# SPDX-License-Identifier: GPL-3.0-or-later
# pm_editing_ui: IntelliSense, the tooltip window, find/replace/go to line and the commands of
# the Edit, context, Bookmarks and Macros menus.
pm_ui_library(pm_editing_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmIntelli.h ${CMAKE_CURRENT_LIST_DIR}/frmIntelli.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmToolTip.h ${CMAKE_CURRENT_LIST_DIR}/frmToolTip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntelliSense.h ${CMAKE_CURRENT_LIST_DIR}/IntelliSense.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFind.h ${CMAKE_CURRENT_LIST_DIR}/frmFind.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindBar.h ${CMAKE_CURRENT_LIST_DIR}/FindBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmGoto.h ${CMAKE_CURRENT_LIST_DIR}/frmGoto.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindReplaceKeys.h ${CMAKE_CURRENT_LIST_DIR}/FindReplaceKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditCommands.h ${CMAKE_CURRENT_LIST_DIR}/EditCommands.cpp
  DEPS pm_editing pm_platform pm_editcontrol)
