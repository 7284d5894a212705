# SPDX-License-Identifier: GPL-3.0-or-later
# pm_explorer_ui: the explorer window and its panes.
pm_ui_library(pm_explorer_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExplorerHost.h
    ${CMAKE_CURRENT_LIST_DIR}/frmDock.h ${CMAKE_CURRENT_LIST_DIR}/frmDock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmDockMenus.cpp ${CMAKE_CURRENT_LIST_DIR}/frmDockCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmDockPlace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DiskBrowser.h ${CMAKE_CURRENT_LIST_DIR}/DiskBrowser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectTree.h ${CMAKE_CURRENT_LIST_DIR}/ProjectTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CodeList.h ${CMAKE_CURRENT_LIST_DIR}/CodeList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextDrag.h ${CMAKE_CURRENT_LIST_DIR}/TextDrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExplorerPreview.h ${CMAKE_CURRENT_LIST_DIR}/ExplorerPreview.cpp
  DEPS pm_explorer pm_app_logic pm_base pm_platform pm_previewbrowser pm_pictures pm_templates
    pm_documents)
