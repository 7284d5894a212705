# SPDX-License-Identifier: GPL-3.0-or-later
# The local web server's control and the update file's rules, in pm_tools (QtCore only).
target_sources(pm_tools PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cTinyWeb.h ${CMAKE_CURRENT_LIST_DIR}/cTinyWeb.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFile.h ${CMAKE_CURRENT_LIST_DIR}/UpdateFile.cpp)
