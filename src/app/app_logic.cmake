# SPDX-License-Identifier: GPL-3.0-or-later
# pm_app_logic: command line, start-up plan, window list rules, the main window's layout keys and command table. QtCore only.
pm_logic_library(pm_app_logic
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CommandLine.h ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartPlan.h ${CMAKE_CURRENT_LIST_DIR}/StartPlan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowList.h ${CMAKE_CURRENT_LIST_DIR}/WindowList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainLayout.h ${CMAKE_CURRENT_LIST_DIR}/MainLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandTable.h ${CMAKE_CURRENT_LIST_DIR}/CommandTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandTableBuilder.h ${CMAKE_CURRENT_LIST_DIR}/CommandTableRows.cpp
  DEPS pm_base pm_markup pm_editor_config)
target_compile_definitions(pm_app_logic PRIVATE PENNIMORE_VERSION="${PROJECT_VERSION}")
