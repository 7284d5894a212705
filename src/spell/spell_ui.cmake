# SPDX-License-Identifier: GPL-3.0-or-later
# pm_spell_ui: spelling as you type in the edit control, its menu and the spelling dialog.
pm_ui_library(pm_spell_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SpellService.h ${CMAKE_CURRENT_LIST_DIR}/SpellService.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AsYouType.h ${CMAKE_CURRENT_LIST_DIR}/AsYouType.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmSpelling.h ${CMAKE_CURRENT_LIST_DIR}/frmSpelling.cpp
  DEPS pm_spell pm_platform pm_editcontrol)
