# SPDX-License-Identifier: GPL-3.0-or-later
# pm_update: fetching the update file (QtCore and QtNetwork, no widgets).
pm_logic_library(pm_update
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UpdateCheck.h ${CMAKE_CURRENT_LIST_DIR}/UpdateCheck.cpp
  DEPS Qt6::Network pm_tools)
