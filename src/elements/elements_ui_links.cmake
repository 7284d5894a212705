# SPDX-License-Identifier: GPL-3.0-or-later
# Link dialogs, the targets window, frames, applets, scripts and the footnotes window.
target_sources(pm_elements_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmExternLink.h ${CMAKE_CURRENT_LIST_DIR}/frmExternLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmTargets.h ${CMAKE_CURRENT_LIST_DIR}/frmTargets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFrames.h ${CMAKE_CURRENT_LIST_DIR}/frmFrames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmJApplet.h ${CMAKE_CURRENT_LIST_DIR}/frmJApplet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmScripts.h ${CMAKE_CURRENT_LIST_DIR}/frmScripts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFootNotes.h ${CMAKE_CURRENT_LIST_DIR}/frmFootNotes.cpp)
target_link_libraries(pm_elements_ui PUBLIC pm_elements pm_platform pm_base)
