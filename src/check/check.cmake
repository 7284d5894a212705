# SPDX-License-Identifier: GPL-3.0-or-later
# pm_check: the page checker (rules over the HTML5 parse), the site audit and the command
# line check. No widgets.
pm_logic_library(pm_check
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CheckContext.h
    ${CMAKE_CURRENT_LIST_DIR}/PageChecker.h ${CMAKE_CURRENT_LIST_DIR}/PageChecker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParseRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocumentRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObsoleteRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SiteRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SiteAudit.h ${CMAKE_CURRENT_LIST_DIR}/SiteAudit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CheckCommand.h ${CMAKE_CURRENT_LIST_DIR}/CheckCommand.cpp
  DEPS pm_check_rules pm_html5 pm_linkcheck pm_pictures pm_base PkgConfig::GUMBO)
