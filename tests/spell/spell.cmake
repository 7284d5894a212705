# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_spell_check LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_SpellCheck.cpp
  LIBS pm_spell)
pm_add_test(test_spell_window LABEL gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_SpellWindow.cpp
  LIBS pm_app_ui Qt6::Test)
# The command line's spelling category runs the program itself.
add_dependencies(test_spell_check pennimore)
