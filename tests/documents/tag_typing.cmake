# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_tag_typing LABEL gui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TestDocumentHost.h
    ${CMAKE_CURRENT_LIST_DIR}/test_TagTyping.cpp
  LIBS pm_documents_ui Qt6::Test)
