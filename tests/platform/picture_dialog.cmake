# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_picture_dialog LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_PictureDialog.cpp
  LIBS pm_platform)
