# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_projectfile LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ProjectFile.cpp
  LIBS pm_projects)
pm_add_test(test_projectmodel LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ProjectModel.cpp
  LIBS pm_projects)
