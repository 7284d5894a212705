# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that give every target the same warnings and every test the same environment.

# This folder, where the layer rule's script and ranks live.
set(PM_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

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
  set_property(GLOBAL APPEND PROPERTY PM_LOGIC_LIBRARIES ${name})
endfunction()

# A library of forms or adapters.
function(pm_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
  pm_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY PM_UI_LIBRARIES ${name})
endfunction()

# The layer rule checked on every build (cmake/CheckLayers.cmake): call once after every
# library is declared. Every library of src/ must be a logic or a forms library, each is
# scanned, the check re-runs when any scanned source changes, and no library builds before it.
function(pm_layer_check)
  get_property(logic GLOBAL PROPERTY PM_LOGIC_LIBRARIES)
  get_property(ui GLOBAL PROPERTY PM_UI_LIBRARIES)
  get_property(targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "_LIBRARY$" AND NOT target IN_LIST logic AND NOT target IN_LIST ui)
      message(FATAL_ERROR "${target} is not declared with pm_logic_library or pm_ui_library, "
                          "so the layer rule cannot check it")
    endif()
  endforeach()
  set(rows "")
  set(scanned "")
  foreach(layer logic ui)
    foreach(library ${${layer}})
      get_target_property(sources ${library} SOURCES)
      foreach(source ${sources})
        if(source MATCHES "\\.(h|cpp)$")
          get_filename_component(path "${source}" ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR}/src)
          string(APPEND rows "${layer} ${library} ${path}\n")
          list(APPEND scanned "${path}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(list_file ${CMAKE_BINARY_DIR}/layers.txt)
  file(WRITE ${list_file}.new "${rows}")
  file(COPY_FILE ${list_file}.new ${list_file} ONLY_IF_DIFFERENT)
  get_target_property(core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(qt_root "")
  foreach(dir ${core_dirs})
    if(dir MATCHES "^(.*)/QtCore$")
      set(qt_root "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/layers.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DPM_LAYER_LIST=${list_file} -DPM_QT_INCLUDE_ROOT=${qt_root}
            -DPM_STAMP=${stamp} -P ${PM_CMAKE_DIR}/CheckLayers.cmake
    DEPENDS ${scanned} ${list_file} ${PM_CMAKE_DIR}/CheckLayers.cmake
            ${PM_CMAKE_DIR}/LayerRanks.cmake
    COMMENT "Checking the layer rule" VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${stamp})
  foreach(library ${logic} ${ui})
    add_dependencies(${library} layer_check)
  endforeach()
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
