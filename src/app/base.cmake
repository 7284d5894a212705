# SPDX-License-Identifier: GPL-3.0-or-later
# pm_base: the logic every subsystem builds on (settings file, paths, links, error convention,
# colour texts, Windows-1252 and UTF-8 texts). QtCore only.
set(PM_BASE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)
pm_logic_library(pm_base
  SOURCES
    ${PM_BASE_DIR}/app/AppPaths.h ${PM_BASE_DIR}/app/AppPaths.cpp
    ${PM_BASE_DIR}/app/mINI.h ${PM_BASE_DIR}/app/mINI.cpp
    ${PM_BASE_DIR}/app/SafeFile.h ${PM_BASE_DIR}/app/SafeFile.cpp
    ${PM_BASE_DIR}/app/SafeFileNames.cpp
    ${PM_BASE_DIR}/app/ServerAddress.h
    ${PM_BASE_DIR}/app/mError.h ${PM_BASE_DIR}/app/mError.cpp
    ${PM_BASE_DIR}/app/ErrProtocol.h ${PM_BASE_DIR}/app/ErrProtocol.cpp
    ${PM_BASE_DIR}/app/mMain.h ${PM_BASE_DIR}/app/mMain.cpp
    ${PM_BASE_DIR}/projects/mDateien.h ${PM_BASE_DIR}/projects/mDateien.cpp
    ${PM_BASE_DIR}/projects/ProjectFile.h ${PM_BASE_DIR}/projects/ProjectFile.cpp
    ${PM_BASE_DIR}/projects/ProjectModel.h ${PM_BASE_DIR}/projects/ProjectModel.cpp
    ${PM_BASE_DIR}/markup/AnsiText.h ${PM_BASE_DIR}/markup/AnsiText.cpp
    ${PM_BASE_DIR}/base/SettingText.h ${PM_BASE_DIR}/base/SettingText.cpp
    ${PM_BASE_DIR}/base/SettingKey.h ${PM_BASE_DIR}/base/SettingKeys.h
    ${PM_BASE_DIR}/base/Setting.h ${PM_BASE_DIR}/base/Setting.cpp
    ${PM_BASE_DIR}/base/SettingsGroup.h ${PM_BASE_DIR}/base/SettingsGroup.cpp
    ${PM_BASE_DIR}/base/SystemColor.h ${PM_BASE_DIR}/base/SystemColor.cpp
    ${PM_BASE_DIR}/base/Twips.h ${PM_BASE_DIR}/base/Twips.cpp
    ${PM_BASE_DIR}/base/ErrorText.h ${PM_BASE_DIR}/base/ErrorText.cpp)
# The version shown in error protocols when the application sets none.
target_compile_definitions(pm_base PRIVATE PM_VERSION="${PROJECT_VERSION}")
