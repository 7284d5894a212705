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
    ${CMAKE_CURRENT_LIST_DIR}/AnsiText.h ${CMAKE_CURRENT_LIST_DIR}/AnsiText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditRecords.h
    ${CMAKE_CURRENT_LIST_DIR}/SettingText.h ${CMAKE_CURRENT_LIST_DIR}/SettingText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingKey.h ${CMAKE_CURRENT_LIST_DIR}/SettingKeys.h
    ${CMAKE_CURRENT_LIST_DIR}/FileTypeMode.h ${CMAKE_CURRENT_LIST_DIR}/CommandNames.h
    ${CMAKE_CURRENT_LIST_DIR}/Setting.h ${CMAKE_CURRENT_LIST_DIR}/Setting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsGroup.h ${CMAKE_CURRENT_LIST_DIR}/SettingsGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsChanges.h ${CMAKE_CURRENT_LIST_DIR}/SettingsChanges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SystemColor.h ${CMAKE_CURRENT_LIST_DIR}/SystemColor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Twips.h ${CMAKE_CURRENT_LIST_DIR}/Twips.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErrorText.h ${CMAKE_CURRENT_LIST_DIR}/ErrorText.cpp)
# The version shown in error protocols when the application sets none.
target_compile_definitions(pm_base PRIVATE PM_VERSION="${PROJECT_VERSION}")
