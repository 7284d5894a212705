# SPDX-License-Identifier: GPL-3.0-or-later
# E&xtras: the local web server, "Use Serveraddress" and "Look for Updates".
# The update file's address is a setting of the build; empty leaves the item disabled.
set(PENNIMORE_UPDATE_URL "" CACHE STRING
  "Address of the update file lfupdate.txt (http/https); empty disables Look for Updates")
target_sources(pm_app_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExtrasWiring.h ${CMAKE_CURRENT_LIST_DIR}/ExtrasWiring.cpp)
target_link_libraries(pm_app_ui PUBLIC pm_update)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/ExtrasWiring.cpp PROPERTIES
  COMPILE_DEFINITIONS "PM_UPDATE_URL=\"${PENNIMORE_UPDATE_URL}\";PM_VERSION=\"${PROJECT_VERSION}\"")
