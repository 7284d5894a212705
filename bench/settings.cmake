# SPDX-License-Identifier: GPL-3.0-or-later
# settings_bench: 2,000 settings keys written as one group, against writing the same bytes
# with one QSaveFile (ratio printed).
add_executable(settings_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/settings_bench.cpp)
target_link_libraries(settings_bench PRIVATE pm_base)
set_target_properties(settings_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(settings_bench)
add_dependencies(benchmarks settings_bench)
