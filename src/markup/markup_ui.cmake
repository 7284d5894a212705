# SPDX-License-Identifier: GPL-3.0-or-later
# pm_markup_ui: the forms of the markup commands (tag picker, Color toolbar, the "Special
# Character" window, FillCombo) and the applier of insertions onto an edit control.
pm_ui_library(pm_markup_ui
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FillCombo.h ${CMAKE_CURRENT_LIST_DIR}/FillCombo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DropDownCombo.h ${CMAKE_CURRENT_LIST_DIR}/DropDownCombo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TagPickerWidget.h ${CMAKE_CURRENT_LIST_DIR}/TagPickerWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorToolbarWidget.h
    ${CMAKE_CURRENT_LIST_DIR}/ColorToolbarWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmSpecChar.h ${CMAKE_CURRENT_LIST_DIR}/frmSpecChar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InsertApplier.h ${CMAKE_CURRENT_LIST_DIR}/InsertApplier.cpp
  DEPS pm_markup pm_platform pm_editcontrol)
