# SPDX-License-Identifier: GPL-3.0-or-later
# pictures_bench: the picture size reader over 2,000 generated pictures (jpg/png/gif/bmp)
# against `file -b` on the same files (ratio printed).
add_executable(pictures_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/pictures_bench.cpp)
target_link_libraries(pictures_bench PRIVATE pm_pictures Qt6::Gui)
set_target_properties(pictures_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pm_warnings(pictures_bench)
add_dependencies(benchmarks pictures_bench)
