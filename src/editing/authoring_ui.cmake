# SPDX-License-Identifier: GPL-3.0-or-later
# pm_authoring_ui: the typing aids of HTML documents on the edit control and the element
# commands of the Format menu, the colour swatches of style sheets.
pm_ui_library(pm_authoring_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TagTyping.h ${CMAKE_CURRENT_LIST_DIR}/TagTyping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorSwatches.h ${CMAKE_CURRENT_LIST_DIR}/ColorSwatches.cpp
  DEPS pm_authoring pm_editcontrol pm_base)
# Every document window attaches the aids to its editor.
target_link_libraries(pm_documents_ui PUBLIC pm_authoring_ui)
