# SPDX-License-Identifier: GPL-3.0-or-later
# live_floor: a bare web engine view loading a file, the peer of bench/live_preview.sh.
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
add_executable(live_floor EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/live_floor.cpp)
target_link_libraries(live_floor PRIVATE pm_previewbrowser Qt6::WebEngineWidgets)
set_target_properties(live_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(live_floor)
add_dependencies(benchmarks live_floor)
