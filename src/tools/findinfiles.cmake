# SPDX-License-Identifier: GPL-3.0-or-later
# pm_findinfiles: the folder list, the settings and request file, and the result lines of
# "Find in files", and the reader of the searcher's output. QtCore only.
pm_logic_library(pm_findinfiles
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FfPaths.h ${CMAKE_CURRENT_LIST_DIR}/FfPaths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindRequest.h ${CMAKE_CURRENT_LIST_DIR}/FindRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindResultLine.h ${CMAKE_CURRENT_LIST_DIR}/FindResultLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindSummary.h ${CMAKE_CURRENT_LIST_DIR}/FindSummary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindResults.h ${CMAKE_CURRENT_LIST_DIR}/FindResults.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FindOutputReader.h ${CMAKE_CURRENT_LIST_DIR}/FindOutputReader.cpp
  DEPS pm_base)
