# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets for the binary files we read and for macro replay. With clang they are
# libFuzzer programs (scripts/fuzz-config fuzzes each for a while). With another compiler each
# is built with AddressSanitizer and a small driver that runs the inputs it is given, and the
# kept inputs run as a test: either way every target builds with the tree, so none can rot.
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
  set(PM_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -g)
  set(PM_FUZZ_DRIVER)
  set(PM_FUZZ_EXCLUDE EXCLUDE_FROM_ALL)
else()
  set(PM_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -g)
  # GCC's bounds warnings misfire on code instrumented by the sanitizers (Qt's unaligned
  # loads, for one); the sanitizers check those accesses at run time instead.
  set(PM_FUZZ_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
    -Wno-maybe-uninitialized)
  set(PM_FUZZ_DRIVER ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
  set(PM_FUZZ_EXCLUDE)
endif()
set(PM_FUZZ_SOURCES
  ${CMAKE_SOURCE_DIR}/src/editor_config/EditorFiles.cpp
  ${CMAKE_SOURCE_DIR}/src/editor_config/KeyTable.cpp
  ${CMAKE_SOURCE_DIR}/src/base/SafeFile.cpp
  ${CMAKE_SOURCE_DIR}/src/base/SafeFileNames.cpp)

# pm_fuzz_target(name SOURCES ... LIBS ... [MOC])
function(pm_fuzz_target name)
  cmake_parse_arguments(ARG "MOC" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
  add_executable(${name} ${PM_FUZZ_EXCLUDE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.cpp
    ${ARG_SOURCES} ${PM_FUZZ_DRIVER})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${ARG_INCLUDES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE ${PM_FUZZ_FLAGS})
  target_link_options(${name} PRIVATE ${PM_FUZZ_FLAGS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz
    AUTOMOC ${ARG_MOC})
  pm_warnings(${name})
  target_compile_options(${name} PRIVATE ${PM_FUZZ_WARNINGS})
  if(PM_FUZZ_DRIVER)
    # The kept inputs: the seeds of scripts/fuzz-config and what fuzzing found.
    add_test(NAME ${name}_inputs COMMAND ${name}
      ${CMAKE_SOURCE_DIR}/tests/fixtures/editor_config ${CMAKE_SOURCE_DIR}/tests/fixtures/projects
      ${CMAKE_SOURCE_DIR}/data/config/hotkeys.dat ${CMAKE_SOURCE_DIR}/tests/fixtures/fuzz)
    set_tests_properties(${name}_inputs PROPERTIES LABELS core TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()

pm_fuzz_target(fuzz_hotkeys SOURCES ${PM_FUZZ_SOURCES} LIBS Qt6::Core)
pm_fuzz_target(fuzz_macros SOURCES ${PM_FUZZ_SOURCES} LIBS Qt6::Core)
# The project file reader.
pm_fuzz_target(fuzz_project SOURCES ${CMAKE_SOURCE_DIR}/src/projects/ProjectFile.cpp
  ${CMAKE_SOURCE_DIR}/src/base/SafeFile.cpp ${CMAKE_SOURCE_DIR}/src/base/SafeFileNames.cpp
  LIBS Qt6::Core)
# Loading and playing macros in a real edit control. The control's own sources are built into
# the target so that the fuzzer sees their coverage; the rest comes from the libraries.
get_target_property(PM_EDITCONTROL_SOURCES pm_editcontrol SOURCES)
pm_fuzz_target(fuzz_macro_replay MOC SOURCES ${PM_FUZZ_SOURCES} ${PM_EDITCONTROL_SOURCES}
  INCLUDES ${QSCINTILLA_INCLUDE_DIR} LIBS pm_editor_config_ui)
