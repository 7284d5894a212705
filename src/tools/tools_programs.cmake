# SPDX-License-Identifier: GPL-3.0-or-later
# The external programs' logic in pm_tools: browser, FTP and graphics command lines, the file
# search of "Find File/Folder".
target_sources(pm_tools PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExternalProgram.h ${CMAKE_CURRENT_LIST_DIR}/ExternalProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileFinder.h ${CMAKE_CURRENT_LIST_DIR}/FileFinder.cpp)
