# SPDX-License-Identifier: GPL-3.0-or-later
# pm_templates: the template format and the folders of templates and scripts. QtCore only.
pm_logic_library(pm_templates
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TemplateText.h ${CMAKE_CURRENT_LIST_DIR}/TemplateText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateStore.h ${CMAKE_CURRENT_LIST_DIR}/TemplateStore.cpp
  DEPS pm_base)
