# SPDX-License-Identifier: GPL-3.0-or-later
# pm_elements_ui: the forms of the element dialogs and wizards. Other fragments of this folder
# add their forms with target_sources(pm_elements_ui ...).
pm_ui_library(pm_elements_ui
  SOURCES
    ${PM_ELEMENTS_DIR}/HexColorKeys.h ${PM_ELEMENTS_DIR}/HexColorKeys.cpp
    ${PM_ELEMENTS_DIR}/ColorField.h ${PM_ELEMENTS_DIR}/ColorField.cpp
    ${PM_ELEMENTS_DIR}/BodyPreview.h ${PM_ELEMENTS_DIR}/BodyPreview.cpp
    ${PM_ELEMENTS_DIR}/BackPicture.h ${PM_ELEMENTS_DIR}/BackPicture.cpp
    ${PM_ELEMENTS_DIR}/DialogButtons.h ${PM_ELEMENTS_DIR}/DialogButtons.cpp
    ${PM_ELEMENTS_DIR}/frmWizard.h ${PM_ELEMENTS_DIR}/frmWizard.cpp
    ${PM_ELEMENTS_DIR}/frmTabAdv.h ${PM_ELEMENTS_DIR}/frmTabAdv.cpp
    ${PM_ELEMENTS_DIR}/frmTabWiz.h ${PM_ELEMENTS_DIR}/frmTabWiz.cpp
    ${PM_ELEMENTS_DIR}/frmMetaTags.h ${PM_ELEMENTS_DIR}/frmMetaTags.cpp
    ${PM_ELEMENTS_DIR}/frmDocBody.h ${PM_ELEMENTS_DIR}/frmDocBody.cpp
  DEPS pm_elements pm_pictures pm_markup_ui pm_editor_config_ui pm_platform
    pm_widgets_main)
