# SPDX-License-Identifier: GPL-3.0-or-later
# pm_encodings: how document files are kept: encoding labels, detection and ICU conversion,
# line endings, the rules of .editorconfig files.
pm_logic_library(pm_encodings
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TextEncoding.h
    ${CMAKE_CURRENT_LIST_DIR}/EncodingLabels.h ${CMAKE_CURRENT_LIST_DIR}/EncodingLabels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EncodingSniffer.h ${CMAKE_CURRENT_LIST_DIR}/EncodingSniffer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextCodec.h ${CMAKE_CURRENT_LIST_DIR}/TextCodec.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LineEnds.h ${CMAKE_CURRENT_LIST_DIR}/LineEnds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileStyle.h ${CMAKE_CURRENT_LIST_DIR}/FileStyle.cpp
  DEPS pm_base PkgConfig::ICU PkgConfig::EDITORCONFIG)
