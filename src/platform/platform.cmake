# SPDX-License-Identifier: GPL-3.0-or-later
# pm_platform: prompter, cursor and shell adapters (widgets, no QScintilla, no WebEngine).
pm_ui_library(pm_platform
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Prompter.h
    ${CMAKE_CURRENT_LIST_DIR}/QtPrompter.h ${CMAKE_CURRENT_LIST_DIR}/QtPrompter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hourglass.h ${CMAKE_CURRENT_LIST_DIR}/Hourglass.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Shell.h ${CMAKE_CURRENT_LIST_DIR}/Shell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FilePropertiesDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/FilePropertiesDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PicturePreview.h ${CMAKE_CURRENT_LIST_DIR}/PicturePreview.cpp
  DEPS Qt6::PrintSupport pm_base)
