# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_live_preview LABEL gui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TestDocumentHost.h
    ${CMAKE_CURRENT_LIST_DIR}/test_LivePreview.cpp
  LIBS pm_documents_ui Qt6::Test)
