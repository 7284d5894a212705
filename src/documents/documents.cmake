# SPDX-License-Identifier: GPL-3.0-or-later
# pm_documents: the document model and the rules of the file commands (QtCore only).
pm_logic_library(pm_documents
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CommandStates.h ${CMAKE_CURRENT_LIST_DIR}/CommandStates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Document.h ${CMAKE_CURRENT_LIST_DIR}/Document.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocText.h ${CMAKE_CURRENT_LIST_DIR}/DocText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocInfo.h ${CMAKE_CURRENT_LIST_DIR}/DocInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageText.h ${CMAKE_CURRENT_LIST_DIR}/PageText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JournalStore.h ${CMAKE_CURRENT_LIST_DIR}/JournalStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileTypes.h ${CMAKE_CURRENT_LIST_DIR}/FileTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewRules.h ${CMAKE_CURRENT_LIST_DIR}/PreviewRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewCopies.h ${CMAKE_CURRENT_LIST_DIR}/PreviewCopies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecentFiles.h ${CMAKE_CURRENT_LIST_DIR}/RecentFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Session.h ${CMAKE_CURRENT_LIST_DIR}/Session.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Workspace.h ${CMAKE_CURRENT_LIST_DIR}/Workspace.cpp
  DEPS pm_templates pm_projects pm_encodings pm_base)
