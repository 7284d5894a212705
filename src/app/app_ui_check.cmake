# SPDX-License-Identifier: GPL-3.0-or-later
# The page check in the main window: live checks, the Problems tab, F8 / Shift+F8.
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckWiring.h ${CMAKE_CURRENT_LIST_DIR}/CheckWiring.cpp)
target_link_libraries(pm_app_ui PUBLIC pm_check_ui)
