# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_apppaths LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_AppPaths.cpp
  LIBS pm_base)
pm_add_test(test_mini LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_mINI.cpp
  LIBS pm_base)
pm_add_test(test_mmain LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_mMain.cpp
  LIBS pm_base)
pm_add_test(test_merror LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_mError.cpp
  LIBS pm_base)
pm_add_test(test_safefile LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_SafeFile.cpp
  LIBS pm_base pm_editor_config)
pm_add_test(test_mdateien LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_mDateien.cpp
  LIBS pm_base)
pm_add_test(test_settings LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_settings.cpp
  LIBS pm_base)
