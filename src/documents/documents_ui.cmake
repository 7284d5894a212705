# SPDX-License-Identifier: GPL-3.0-or-later
# pm_documents_ui: the document window and the file commands.
pm_ui_library(pm_documents_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DocumentHost.h
    ${CMAKE_CURRENT_LIST_DIR}/StatusBarRole.h ${CMAKE_CURRENT_LIST_DIR}/WindowBarRole.h
    ${CMAKE_CURRENT_LIST_DIR}/BrowserBarRole.h ${CMAKE_CURRENT_LIST_DIR}/CommandViewRole.h
    ${CMAKE_CURRENT_LIST_DIR}/ProjectRole.h
    ${CMAKE_CURRENT_LIST_DIR}/DocumentInsertion.h ${CMAKE_CURRENT_LIST_DIR}/DocumentInsertion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmDocument.h ${CMAKE_CURRENT_LIST_DIR}/frmDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmDocumentPreview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmDocumentLive.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileCommands.h ${CMAKE_CURRENT_LIST_DIR}/FileCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileCommandsMenus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileCommandsFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OpenQueue.h ${CMAKE_CURRENT_LIST_DIR}/OpenQueue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFileInfo.h ${CMAKE_CURRENT_LIST_DIR}/frmFileInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmEnterURL.h ${CMAKE_CURRENT_LIST_DIR}/frmEnterURL.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmCancelURL.h ${CMAKE_CURRENT_LIST_DIR}/frmCancelURL.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OpenUrlCommand.h ${CMAKE_CURRENT_LIST_DIR}/OpenUrlCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalKeeper.h ${CMAKE_CURRENT_LIST_DIR}/JournalKeeper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocumentJournal.h ${CMAKE_CURRENT_LIST_DIR}/DocumentJournal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LinkFollower.h ${CMAKE_CURRENT_LIST_DIR}/LinkFollower.cpp
  DEPS pm_spell_ui pm_documents pm_download pm_links pm_markup pm_markup_ui pm_pictures pm_platform pm_editcontrol
    pm_previewbrowser pm_livepreview
    pm_widgets pm_editor_config_ui pm_editing_ui
    Qt6::PrintSupport)
