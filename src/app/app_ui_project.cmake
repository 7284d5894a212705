# SPDX-License-Identifier: GPL-3.0-or-later
# &Project: opening, saving, closing projects and adding files to them.
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProjectWiring.h ${CMAKE_CURRENT_LIST_DIR}/ProjectWiring.cpp)
