# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_markup LABEL core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PrintQString.h
    ${CMAKE_CURRENT_LIST_DIR}/test_ColorAndLists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_InsertEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_mHTML.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ParseLinks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_MarkupCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_DataFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_PickerAndColorTools.cpp
  LIBS pm_markup)
