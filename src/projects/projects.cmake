# SPDX-License-Identifier: GPL-3.0-or-later
# pm_projects: the project model and its .pmp file (QtCore only).
pm_logic_library(pm_projects
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ProjectFile.h ${CMAKE_CURRENT_LIST_DIR}/ProjectFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectModel.h ${CMAKE_CURRENT_LIST_DIR}/ProjectModel.cpp
  DEPS pm_base)
