# SPDX-License-Identifier: GPL-3.0-or-later
# &Project: opening, saving, closing projects, adding files, the project options dialog.
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProjectWiring.h ${CMAKE_CURRENT_LIST_DIR}/ProjectWiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmProjOptions.h ${CMAKE_CURRENT_LIST_DIR}/frmProjOptions.cpp)
