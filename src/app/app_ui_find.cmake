# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's "Find in files": its wiring, the dialog and the console runner that starts
# the searcher (a fragment of its own, so the shared list of pm_app_ui stays as it is).
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FindWiring.h ${CMAKE_CURRENT_LIST_DIR}/FindWiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FindResultsView.h ${CMAKE_CURRENT_LIST_DIR}/FindResultsView.cpp)
target_link_libraries(pm_app_ui PUBLIC pm_findinfiles_ui pm_tools)
