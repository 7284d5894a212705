# SPDX-License-Identifier: GPL-3.0-or-later
# check_bench: the page check of one large page per pass, as the editor runs it while typing;
# check_vs_vnu.sh runs it and "pennimore --check" beside the Nu Html Checker.
add_executable(check_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/check_bench.cpp)
target_link_libraries(check_bench PRIVATE pm_check)
set_target_properties(check_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(check_bench)
add_dependencies(benchmarks check_bench)
