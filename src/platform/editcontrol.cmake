# SPDX-License-Identifier: GPL-3.0-or-later
# pm_editcontrol: the syntax-colouring edit control on QScintilla (the only QScintilla user).
pm_ui_library(pm_editcontrol
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditControl.h
    ${CMAKE_CURRENT_LIST_DIR}/EditControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlStyles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlViews.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlSearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlProblems.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditIndicators.h ${CMAKE_CURRENT_LIST_DIR}/EditIndicators.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditControlPrivate.h
    ${CMAKE_CURRENT_LIST_DIR}/EditView.h ${CMAKE_CURRENT_LIST_DIR}/EditView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditAccessible.h ${CMAKE_CURRENT_LIST_DIR}/EditAccessible.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BasicLexer.h ${CMAKE_CURRENT_LIST_DIR}/BasicLexer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditSettingsDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/EditSettingsDialog.cpp
  DEPS Qt6::PrintSupport pm_platform ${QSCINTILLA_LIBRARY})
target_include_directories(pm_editcontrol PRIVATE ${QSCINTILLA_INCLUDE_DIR})
