# SPDX-License-Identifier: GPL-3.0-or-later
# tagtyping_bench: time per keystroke in a 1 MB page with paired tags and abbreviations on
# against off (ratio printed), and what one "</" completion and one expansion cost there.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(tagtyping_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/tagtyping_bench.cpp)
target_include_directories(tagtyping_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(tagtyping_bench PRIVATE pm_documents_ui Qt6::Test)
set_target_properties(tagtyping_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(tagtyping_bench)
add_dependencies(benchmarks tagtyping_bench)
