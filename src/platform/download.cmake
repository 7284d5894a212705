# SPDX-License-Identifier: GPL-3.0-or-later
# pm_download: fetching one page by address (QtCore and QtNetwork only).
find_package(Qt6 REQUIRED COMPONENTS Network)
pm_logic_library(pm_download
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PageDownload.h ${CMAKE_CURRENT_LIST_DIR}/PageDownload.cpp
  DEPS Qt6::Network)
