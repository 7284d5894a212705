# SPDX-License-Identifier: GPL-3.0-or-later
# pm_elements: the builders of the element dialogs and wizards (document wizard, tables, meta
# tags, document body). QtCore only; the forms live in pm_elements_ui. Other fragments of this
# folder add their sources with target_sources(pm_elements ...).
set(PM_ELEMENTS_DIR ${CMAKE_CURRENT_LIST_DIR})
pm_logic_library(pm_elements
  SOURCES
    ${PM_ELEMENTS_DIR}/ElementText.h ${PM_ELEMENTS_DIR}/ElementText.cpp
    ${PM_ELEMENTS_DIR}/DocWizard.h ${PM_ELEMENTS_DIR}/DocWizard.cpp
    ${PM_ELEMENTS_DIR}/TableMarkup.h ${PM_ELEMENTS_DIR}/TableMarkup.cpp
    ${PM_ELEMENTS_DIR}/MetaTags.h ${PM_ELEMENTS_DIR}/MetaTags.cpp
    ${PM_ELEMENTS_DIR}/BodyTag.h ${PM_ELEMENTS_DIR}/BodyTag.cpp
    ${PM_ELEMENTS_DIR}/BodyStyle.h ${PM_ELEMENTS_DIR}/BodyStyle.cpp
  DEPS pm_base pm_markup)
