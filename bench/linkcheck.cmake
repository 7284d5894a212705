# SPDX-License-Identifier: GPL-3.0-or-later
# linkcheck_bench: the link check over a tree of pages, ParseLinks and the targets window's
# collector on one large page;
# links_vs_peers.sh runs it beside linkchecker and ripgrep on the same input.
add_executable(linkcheck_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/linkcheck_bench.cpp)
target_link_libraries(linkcheck_bench PRIVATE pm_linkcheck pm_elements)
set_target_properties(linkcheck_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(linkcheck_bench)
add_dependencies(benchmarks linkcheck_bench)
