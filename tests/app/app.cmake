# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
pm_add_test(test_errptnr LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ErrPtnr.cpp
  LIBS pm_errptnr Qt6::Test)
pm_add_test(test_program_process LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramCopy.h ${CMAKE_CURRENT_LIST_DIR}/test_program_process.cpp
  LIBS pm_base Qt6::Test)
add_dependencies(test_program_process pennimore)
pm_add_test(test_journal_crash LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramCopy.h ${CMAKE_CURRENT_LIST_DIR}/test_journal_crash.cpp
  LIBS pm_documents Qt6::Test)
add_dependencies(test_journal_crash pennimore)
