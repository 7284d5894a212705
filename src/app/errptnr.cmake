# SPDX-License-Identifier: GPL-3.0-or-later
# pm_errptnr: the error dialog that the error convention reports to.
set(PM_SUPPORT_EMAIL "support@pennimore.example.org" CACHE STRING
  "Support e-mail address offered by the error dialog")
set(PM_WEBSITE "https://pennimore.example.org/" CACHE STRING
  "Web page opened by the error dialog")
pm_ui_library(pm_errptnr
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ErrPtnr.h ${CMAKE_CURRENT_LIST_DIR}/ErrPtnr.cpp
  DEPS pm_base pm_platform Qt6::PrintSupport)
target_compile_definitions(pm_errptnr PRIVATE
  PM_SUPPORT_EMAIL="${PM_SUPPORT_EMAIL}" PM_WEBSITE="${PM_WEBSITE}")
