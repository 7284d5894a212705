# SPDX-License-Identifier: GPL-3.0-or-later
# The document wizard, the Table toolbar and its wizard, meta tags and the document body.
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TagCaseHold.h ${CMAKE_CURRENT_LIST_DIR}/TagCaseHold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WizardWiring.h ${CMAKE_CURRENT_LIST_DIR}/WizardWiring.cpp)
target_link_libraries(pm_app_ui PUBLIC pm_elements_ui)
