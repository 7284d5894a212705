# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_encodings LABEL core
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_EncodingDetection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_EncodedFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_FileStyle.cpp
  LIBS pm_documents pm_encodings PkgConfig::ICU)
