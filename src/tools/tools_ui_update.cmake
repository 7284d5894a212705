# SPDX-License-Identifier: GPL-3.0-or-later
# The window "Update found", in pm_tools_ui.
target_sources(pm_tools_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmUpdate.h ${CMAKE_CURRENT_LIST_DIR}/frmUpdate.cpp)
