# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_pictures LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp
  LIBS pm_pictures)
pm_add_test(test_insertfile LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_InsertFile.cpp
  LIBS pm_pictures)
