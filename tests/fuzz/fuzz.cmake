# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets for the binary files we read; clang only (scripts/fuzz-config runs them).
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
  set(PM_FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/src/editor_config/EditorFiles.cpp
    ${CMAKE_SOURCE_DIR}/src/editor_config/KeyTable.cpp)
  foreach(target fuzz_hotkeys fuzz_macros)
    add_executable(${target} EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp
      ${PM_FUZZ_SOURCES})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE Qt6::Core)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined -g)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz
      AUTOMOC OFF)
    pm_warnings(${target})
  endforeach()
endif()
