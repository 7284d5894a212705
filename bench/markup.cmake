# SPDX-License-Identifier: GPL-3.0-or-later
# markup_bench: entity conversions, tag removal and the insertion rules on large texts;
# markup_vs_peers.sh runs it beside recode, sed and cat on the same page.
add_executable(markup_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/markup_bench.cpp)
target_link_libraries(markup_bench PRIVATE pm_markup)
set_target_properties(markup_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(markup_bench)
add_dependencies(benchmarks markup_bench)
