# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_scripted_prompter LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ScriptedPrompter.cpp
  LIBS pm_platform)
