# SPDX-License-Identifier: GPL-3.0-or-later
# pm_markup: the logic of the markup commands (insertion rules, command catalogue, entities,
# colour texts, list files). QtCore only; the forms live in their own library.
pm_logic_library(pm_markup
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FindChar.h
    ${CMAKE_CURRENT_LIST_DIR}/mColor.h ${CMAKE_CURRENT_LIST_DIR}/mColor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListFile.h ${CMAKE_CURRENT_LIST_DIR}/ListFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HtmlEntityNames.h ${CMAKE_CURRENT_LIST_DIR}/HtmlEntityNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EntityTable.h ${CMAKE_CURRENT_LIST_DIR}/EntityTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mHTML.h ${CMAKE_CURRENT_LIST_DIR}/mHTML.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParseLinks.h ${CMAKE_CURRENT_LIST_DIR}/ParseLinks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InsertEngine.h ${CMAKE_CURRENT_LIST_DIR}/InsertEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocTransforms.h ${CMAKE_CURRENT_LIST_DIR}/DocTransforms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MarkupCommands.h ${CMAKE_CURRENT_LIST_DIR}/MarkupCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MarkupCommandTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorTools.h ${CMAKE_CURRENT_LIST_DIR}/ColorTools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TagPicker.h ${CMAKE_CURRENT_LIST_DIR}/TagPicker.cpp
  DEPS pm_base)
