# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_documents_logic LABEL core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MountedTmpfs.h
    ${CMAKE_CURRENT_LIST_DIR}/test_DocumentFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_DocumentRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_DocInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_Workspace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_PreviewCopies.cpp
  LIBS pm_documents)
pm_add_test(test_documents_forms LABEL gui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MountedTmpfs.h
    ${CMAKE_CURRENT_LIST_DIR}/TestDocumentHost.h
    ${CMAKE_CURRENT_LIST_DIR}/test_DocumentWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_DocumentSaving.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_FileInfoWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalPageServer.h
    ${CMAKE_CURRENT_LIST_DIR}/test_OpenUrlWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_FileFormats.cpp
  LIBS pm_documents_ui Qt6::Test PkgConfig::ICU)
pm_add_test(test_journal_store LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_JournalStore.cpp
  LIBS pm_documents)
pm_add_test(test_journal_window LABEL gui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TestDocumentHost.h
    ${CMAKE_CURRENT_LIST_DIR}/test_JournalWindow.cpp
  LIBS pm_documents_ui Qt6::Test)
pm_add_test(test_open_url LABEL core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LocalPageServer.h
    ${CMAKE_CURRENT_LIST_DIR}/test_OpenUrl.cpp
  LIBS pm_documents pm_links pm_download Qt6::Test)
