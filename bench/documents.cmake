# SPDX-License-Identifier: GPL-3.0-or-later
# load_bench: a 20 MB page into a document window against readAll + UTF-8 decode of the same
# bytes (ratio printed), and the resident memory with twenty 200 KB documents open.
add_executable(load_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/load_bench.cpp)
target_include_directories(load_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(load_bench PRIVATE pm_documents_ui)
set_target_properties(load_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(load_bench)
add_dependencies(benchmarks load_bench)

# journal_bench: time per keystroke in a 20 MB page with and without the journal (ratio
# printed), and the longest pause of the user interface thread while the journal is written.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(journal_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/journal_bench.cpp)
target_include_directories(journal_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(journal_bench PRIVATE pm_documents_ui Qt6::Test)
set_target_properties(journal_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(journal_bench)
add_dependencies(benchmarks journal_bench)

# docinfo_bench: the document information of a 50 MB page against `wc -c -m -l` on the same
# file (ratio printed).
add_executable(docinfo_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/docinfo_bench.cpp)
target_include_directories(docinfo_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(docinfo_bench PRIVATE pm_documents_ui)
set_target_properties(docinfo_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(docinfo_bench)
add_dependencies(benchmarks docinfo_bench)
