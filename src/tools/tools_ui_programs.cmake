# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard window and "Find File/Folder" in pm_tools_ui.
target_sources(pm_tools_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmClipboard.h ${CMAKE_CURRENT_LIST_DIR}/frmClipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFindFile.h ${CMAKE_CURRENT_LIST_DIR}/frmFindFile.cpp)
