# SPDX-License-Identifier: GPL-3.0-or-later
# table_bench: the table wizard's table text for 25x25 to 400x400 cells (time per cell, so a
# linear build shows flat), against a plain string build of the same cells (ratio printed).
add_executable(table_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/table_bench.cpp)
target_link_libraries(table_bench PRIVATE pm_elements)
set_target_properties(table_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(table_bench)
add_dependencies(benchmarks table_bench)
