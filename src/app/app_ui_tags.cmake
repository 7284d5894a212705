# SPDX-License-Identifier: GPL-3.0-or-later
# The Format menu's element commands (a fragment of its own, so the shared list of pm_app_ui
# stays as it is).
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TagWiring.h ${CMAKE_CURRENT_LIST_DIR}/TagWiring.cpp)
target_link_libraries(pm_app_ui PUBLIC pm_authoring_ui)
