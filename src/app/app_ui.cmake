# SPDX-License-Identifier: GPL-3.0-or-later
# pm_app_ui: the main window and the application's own dialogs.
pm_ui_library(pm_app_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmMain.h ${CMAKE_CURRENT_LIST_DIR}/frmMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmMainHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainContext.h ${CMAKE_CURRENT_LIST_DIR}/MainContext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandSet.h ${CMAKE_CURRENT_LIST_DIR}/CommandSet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainMenus.h ${CMAKE_CURRENT_LIST_DIR}/MainMenus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainToolbars.h ${CMAKE_CURRENT_LIST_DIR}/MainToolbars.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutputPane.h ${CMAKE_CURRENT_LIST_DIR}/OutputPane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowBar.h ${CMAKE_CURRENT_LIST_DIR}/WindowBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowCommands.h ${CMAKE_CURRENT_LIST_DIR}/WindowCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewCommands.h ${CMAKE_CURRENT_LIST_DIR}/ViewCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWiring.h ${CMAKE_CURRENT_LIST_DIR}/FileWiring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocumentCommands.h ${CMAKE_CURRENT_LIST_DIR}/DocumentCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MarkupWiring.h ${CMAKE_CURRENT_LIST_DIR}/MarkupWiring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateWiring.h ${CMAKE_CURRENT_LIST_DIR}/TemplateWiring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditWiring.h ${CMAKE_CURRENT_LIST_DIR}/EditWiring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolsWiring.h ${CMAKE_CURRENT_LIST_DIR}/ToolsWiring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolsWiringChecks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShowFileLine.h ${CMAKE_CURRENT_LIST_DIR}/ShowFileLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroSteps.h
    ${CMAKE_CURRENT_LIST_DIR}/MacroWiring.h ${CMAKE_CURRENT_LIST_DIR}/MacroWiring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConfigWiring.h ${CMAKE_CURRENT_LIST_DIR}/ConfigWiring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmAbout.h ${CMAKE_CURRENT_LIST_DIR}/frmAbout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CreditsView.h ${CMAKE_CURRENT_LIST_DIR}/CreditsView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmWindows.h ${CMAKE_CURRENT_LIST_DIR}/frmWindows.cpp
  DEPS pm_app_logic pm_widgets_main pm_errptnr pm_base pm_platform pm_documents
    pm_documents_ui pm_linkcheck_ui pm_markup pm_markup_ui pm_editor_config_ui pm_editing_ui
    pm_tools_ui pm_pictures pm_projects pm_templates_ui)
