# SPDX-License-Identifier: GPL-3.0-or-later
# explorer_bench: a project of 10,000 and 30,000 members loaded through the main window (tree
# filled, progress shown) against `xargs stat` on the same files; the disk browser's first
# rows on a folder of 20,000 files against `ls -f | head`.
add_executable(explorer_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/explorer_bench.cpp)
target_link_libraries(explorer_bench PRIVATE pm_app_ui)
set_target_properties(explorer_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(explorer_bench)
add_dependencies(benchmarks explorer_bench)
