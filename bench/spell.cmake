# SPDX-License-Identifier: GPL-3.0-or-later
# spell_bench: keystrokes in a 5 MB page with spelling as you type on and off, and the
# whole-page check of a 1 MB page against `hunspell -l -H` (ratios printed);
# bench/spelling_vs_hunspell.sh installs hunspell and runs it.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(spell_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/spell_bench.cpp)
target_include_directories(spell_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(spell_bench PRIVATE pm_documents_ui Qt6::Test)
set_target_properties(spell_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(spell_bench)
add_dependencies(benchmarks spell_bench)
