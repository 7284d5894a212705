# SPDX-License-Identifier: GPL-3.0-or-later
# Files inserted as links, pictures, style sheets and scripts through the insertion engine.
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InsertFileTag.h ${CMAKE_CURRENT_LIST_DIR}/InsertFileTag.cpp)
