# SPDX-License-Identifier: GPL-3.0-or-later
# The explorer in the main window: View > Explorer and the explorer's host.
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExplorerWiring.h ${CMAKE_CURRENT_LIST_DIR}/ExplorerWiring.cpp)
target_link_libraries(pm_app_ui PUBLIC pm_explorer_ui)
