# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that give every target the same warnings and every test the same environment.

function(pm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PENNIMORE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A logic library: QtCore only, so a widget include fails to compile.
function(pm_logic_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPS})
  pm_warnings(${name})
endfunction()

# A library of forms or adapters.
function(pm_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
  pm_warnings(${name})
endfunction()

# pm_add_test(name LABEL core|gui|slow SOURCES ... LIBS ...)
# gui tests run offscreen; WebEngine tests also without the sandbox (we run as root).
function(pm_add_test name)
  cmake_parse_arguments(ARG "" "" "LABEL;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} pm_testsupport GTest::gtest)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  pm_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_LABEL)
    set(ARG_LABEL core)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;PM_PROGRAM_DIR=${PM_PROGRAM_DIR};PM_SOURCE_DIR=${CMAKE_SOURCE_DIR};QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu"
    TIMEOUT 300)
endfunction()
