# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets for the binary files we read; clang only (scripts/fuzz-config runs them).
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
  set(PM_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -g)
  set(PM_FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/src/editor_config/EditorFiles.cpp
    ${CMAKE_SOURCE_DIR}/src/editor_config/KeyTable.cpp)
  foreach(target fuzz_hotkeys fuzz_macros)
    add_executable(${target} EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp
      ${PM_FUZZ_SOURCES})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE Qt6::Core)
    target_compile_options(${target} PRIVATE ${PM_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE ${PM_FUZZ_FLAGS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz
      AUTOMOC OFF)
    pm_warnings(${target})
  endforeach()

  # The project file reader.
  add_executable(fuzz_project EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/fuzz_project.cpp
    ${CMAKE_SOURCE_DIR}/src/projects/ProjectFile.cpp ${CMAKE_SOURCE_DIR}/src/base/SafeFile.cpp
    ${CMAKE_SOURCE_DIR}/src/base/SafeFileNames.cpp)
  target_include_directories(fuzz_project PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(fuzz_project PRIVATE Qt6::Core)
  target_compile_options(fuzz_project PRIVATE ${PM_FUZZ_FLAGS})
  target_link_options(fuzz_project PRIVATE ${PM_FUZZ_FLAGS})
  set_target_properties(fuzz_project PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz
    AUTOMOC OFF)
  pm_warnings(fuzz_project)

  # Loading and playing macros in a real edit control. The control's own sources are built
  # into the target so that the fuzzer sees their coverage; the rest comes from the libraries.
  get_target_property(PM_EDITCONTROL_SOURCES pm_editcontrol SOURCES)
  add_executable(fuzz_macro_replay EXCLUDE_FROM_ALL
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_macro_replay.cpp ${PM_FUZZ_SOURCES}
    ${PM_EDITCONTROL_SOURCES})
  target_include_directories(fuzz_macro_replay PRIVATE ${CMAKE_SOURCE_DIR}/src
    ${QSCINTILLA_INCLUDE_DIR})
  target_link_libraries(fuzz_macro_replay PRIVATE pm_editor_config_ui)
  target_compile_options(fuzz_macro_replay PRIVATE ${PM_FUZZ_FLAGS})
  target_link_options(fuzz_macro_replay PRIVATE ${PM_FUZZ_FLAGS})
  set_target_properties(fuzz_macro_replay PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz AUTOMOC ON)
  pm_warnings(fuzz_macro_replay)
endif()
