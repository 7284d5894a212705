# SPDX-License-Identifier: GPL-3.0-or-later
# findinfiles_window_bench: "Find in files" through the main window (time from Find to the
# summary line, peak memory) against `rg -n` writing the same search to a file.
add_executable(findinfiles_window_bench EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_LIST_DIR}/findinfiles_window_bench.cpp)
target_link_libraries(findinfiles_window_bench PRIVATE pm_app_ui)
set_target_properties(findinfiles_window_bench PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(findinfiles_window_bench)
add_dependencies(benchmarks findinfiles_window_bench pmfind)
