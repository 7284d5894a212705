# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_check LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PageChecker.cpp ${CMAKE_CURRENT_LIST_DIR}/test_SiteAudit.cpp
  LIBS pm_check)
pm_add_test(test_check_command LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_check_command.cpp
  LIBS Qt6::Core)
add_dependencies(test_check_command pennimore)
pm_add_test(test_frmSiteAudit LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmSiteAudit.cpp
  LIBS pm_check_ui Qt6::Test)
