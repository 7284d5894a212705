# SPDX-License-Identifier: GPL-3.0-or-later
# The document wizard, table, meta tag and body tag builders, and the list files they read.
pm_add_test(test_wizard LABEL core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_DocWizard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_TableMarkup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_MetaAndBody.cpp
  LIBS pm_elements)
add_dependencies(test_wizard pm_data)
