# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's external programs, clipboard window and work time (a fragment of its own,
# so the shared list of pm_app_ui stays as it is).
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProgramsWiring.h ${CMAKE_CURRENT_LIST_DIR}/ProgramsWiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkTimeWiring.h ${CMAKE_CURRENT_LIST_DIR}/WorkTimeWiring.cpp)
target_link_libraries(pm_app_ui PUBLIC pm_tools_ui pm_tools pm_documents)
