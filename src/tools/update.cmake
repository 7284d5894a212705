# SPDX-License-Identifier: GPL-3.0-or-later
# pm_update: fetching the update file (QtCore and QtNetwork, no widgets).
add_library(pm_update STATIC
  ${CMAKE_CURRENT_LIST_DIR}/UpdateCheck.h ${CMAKE_CURRENT_LIST_DIR}/UpdateCheck.cpp)
target_include_directories(pm_update PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pm_update PUBLIC Qt6::Core Qt6::Network pm_tools)
pm_warnings(pm_update)
