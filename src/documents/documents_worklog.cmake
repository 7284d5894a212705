# SPDX-License-Identifier: GPL-3.0-or-later
# The work time and the work log in pm_documents (QtCore only).
target_sources(pm_documents PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WorkTime.h ${CMAKE_CURRENT_LIST_DIR}/WorkTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkLog.h ${CMAKE_CURRENT_LIST_DIR}/WorkLog.cpp)
