# SPDX-License-Identifier: GPL-3.0-or-later
# Link dialogs, targets, frames, applets, scripts and footnotes: fields and builders.
target_sources(pm_elements PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExternLink.h ${CMAKE_CURRENT_LIST_DIR}/ExternLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bookmarks.h ${CMAKE_CURRENT_LIST_DIR}/Bookmarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetLists.h ${CMAKE_CURRENT_LIST_DIR}/TargetLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameLayouts.h ${CMAKE_CURRENT_LIST_DIR}/FrameLayouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppletTag.h ${CMAKE_CURRENT_LIST_DIR}/AppletTag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptElement.h ${CMAKE_CURRENT_LIST_DIR}/ScriptElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Footnotes.h ${CMAKE_CURRENT_LIST_DIR}/Footnotes.cpp)
target_link_libraries(pm_elements PUBLIC pm_markup pm_pictures)
