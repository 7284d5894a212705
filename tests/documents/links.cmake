# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_links LABEL core
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/markup/PrintQString.h
    ${CMAKE_CURRENT_LIST_DIR}/test_LinkRules.cpp
  LIBS pm_links)
