# SPDX-License-Identifier: GPL-3.0-or-later
# pm_previewbrowser: the preview browser on Qt WebEngine, in a library of its own so that most
# programs and tests do not link the web engine.
find_package(Qt6 REQUIRED COMPONENTS Quick)
pm_ui_library(pm_previewbrowser
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PreviewBrowser.h ${CMAKE_CURRENT_LIST_DIR}/PreviewBrowser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewRequestFilter.h
    ${CMAKE_CURRENT_LIST_DIR}/PreviewRequestFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewSites.h ${CMAKE_CURRENT_LIST_DIR}/PreviewSites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewRendering.h ${CMAKE_CURRENT_LIST_DIR}/PreviewRendering.cpp
  DEPS Qt6::WebEngineWidgets Qt6::Quick Qt6::PrintSupport)
