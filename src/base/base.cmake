# SPDX-License-Identifier: GPL-3.0-or-later
# pm_base: the logic every subsystem builds on (settings file, paths, links, error convention,
# colour texts, Windows-1252 and UTF-8 texts). QtCore only.
pm_logic_library(pm_base
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AppPaths.h ${CMAKE_CURRENT_LIST_DIR}/AppPaths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mINI.h ${CMAKE_CURRENT_LIST_DIR}/mINI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SafeFile.h ${CMAKE_CURRENT_LIST_DIR}/SafeFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SafeFileNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerAddress.h
    ${CMAKE_CURRENT_LIST_DIR}/mError.h ${CMAKE_CURRENT_LIST_DIR}/mError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErrProtocol.h ${CMAKE_CURRENT_LIST_DIR}/ErrProtocol.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mMain.h ${CMAKE_CURRENT_LIST_DIR}/mMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mDateien.h ${CMAKE_CURRENT_LIST_DIR}/mDateien.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnsiText.h ${CMAKE_CURRENT_LIST_DIR}/AnsiText.cpp)
# The version shown in error protocols when the application sets none.
target_compile_definitions(pm_base PRIVATE PM_VERSION="${PROJECT_VERSION}")
