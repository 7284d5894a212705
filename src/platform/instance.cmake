# SPDX-License-Identifier: GPL-3.0-or-later
# pm_instance: the local socket that keeps one window per user (QtCore and QtNetwork only).
find_package(Qt6 REQUIRED COMPONENTS Network)
pm_logic_library(pm_instance
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.h ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
  DEPS Qt6::Network)
