# SPDX-License-Identifier: GPL-3.0-or-later
# Files inserted as links, pictures, style sheets and scripts through the insertion engine,
# and the Insert menu's link, target, frame, applet, script, footnote and style sheet dialogs.
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LinkDialogsWiring.h ${CMAKE_CURRENT_LIST_DIR}/LinkDialogsWiring.cpp)
target_link_libraries(pm_app_ui PUBLIC pm_elements_ui)
