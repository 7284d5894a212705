# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_authoring LABEL core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_TagPairs.cpp ${CMAKE_CURRENT_LIST_DIR}/test_Abbreviation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_NewProfile.cpp ${CMAKE_CURRENT_LIST_DIR}/test_CssAssist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ColorValues.cpp
  LIBS pm_authoring)
