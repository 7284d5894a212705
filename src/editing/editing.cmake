# SPDX-License-Identifier: GPL-3.0-or-later
# pm_editing: the rules behind the editing commands and IntelliSense (QtCore only).
pm_logic_library(pm_editing
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditState.h
    ${CMAKE_CURRENT_LIST_DIR}/IntelliSenseEntries.h
    ${CMAKE_CURRENT_LIST_DIR}/IntelliSenseEntries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntelliSenseText.h ${CMAKE_CURRENT_LIST_DIR}/IntelliSenseText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntelliSenseKeys.h ${CMAKE_CURRENT_LIST_DIR}/IntelliSenseKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindReplace.h ${CMAKE_CURRENT_LIST_DIR}/FindReplace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InsertFromFile.h ${CMAKE_CURRENT_LIST_DIR}/InsertFromFile.cpp
  DEPS pm_base pm_markup)
