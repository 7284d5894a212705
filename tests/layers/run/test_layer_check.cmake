# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds the layer rule trees that break it, one fault each, and checks each fault is named on
# a line of its own; then builds a small project with the real helpers to check that every
# library is checked, that building one library runs the check, and that a forms-only edit
# runs it again.
cmake_minimum_required(VERSION 3.25)

set(failed "")
# Records what when condition (an if() condition, as text) is false.
macro(expect condition what)
  set(expect_what "${what}")
  cmake_language(EVAL CODE "if(NOT (${condition}))
    list(APPEND failed \"\${expect_what}\")
  endif()")
endmacro()

# --- The rule itself on trees of a few files -------------------------------------------------
set(qt "${PM_WORK}/qt")
file(WRITE "${qt}/QtWidgets/QWidget" "")
file(WRITE "${qt}/QtCore/QString" "")

# Writes the tree of case name: each file is "<layer> <library> <path relative to src>" with
# its text; returns the checker's output and result.
function(run_case name files)
  set(root "${PM_WORK}/cases/${name}")
  file(REMOVE_RECURSE "${root}")
  set(list "")
  foreach(entry ${files})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 layer)
    list(GET parts 1 library)
    list(GET parts 2 path)
    list(GET parts 3 text)
    file(WRITE "${root}/src/${path}" "${text}\n")
    string(APPEND list "${layer} ${library} ${root}/src/${path}\n")
  endforeach()
  file(WRITE "${root}/layers.txt" "${list}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DPM_LAYER_LIST=${root}/layers.txt -DPM_QT_INCLUDE_ROOT=${qt}
            -DPM_STAMP=${root}/stamp -P ${PM_CMAKE_DIR}/CheckLayers.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(case_result "${result}" PARENT_SCOPE)
  set(case_output "${out}${err}" PARENT_SCOPE)
endfunction()

set(base "logic|pm_base|base/Text.h|#include <QString>")
set(model "logic|pm_projects|projects/Model.h|#include \"base/Text.h\"")
set(panel "ui|pm_widgets|widgets/Panel.h|#include <QWidget>")

run_case(good "${base};${model};${panel}")
expect("case_result EQUAL 0" "a sound tree fails: ${case_output}")
expect("EXISTS ${PM_WORK}/cases/good/stamp" "a sound tree leaves no stamp")

# One case: the extra file (layer, library, path, text) and the line the check must print.
function(check_case name layer library path text line)
  run_case(${name} "${base};${model};${panel};${layer}|${library}|${path}|${text}")
  if(case_result EQUAL 0)
    list(APPEND failed "${name}: the check passes")
  endif()
  string(FIND "${case_output}" "${line}" at)
  if(at EQUAL -1)
    list(APPEND failed "${name}: no line \"${line}\" in:\n${case_output}")
  endif()
  if(EXISTS "${PM_WORK}/cases/${name}/stamp")
    list(APPEND failed "${name}: a stamp despite the fault")
  endif()
  set(failed "${failed}" PARENT_SCOPE)
endfunction()

check_case(sideways ui pm_widgets widgets/Model.cpp "#include \"projects/Model.h\""
  "widgets/Model.cpp includes projects/Model.h: widgets (rank 1) may include lower ranks only, \
projects is rank 1")
check_case(upward logic pm_base base/Up.cpp "#include \"projects/Model.h\""
  "base/Up.cpp includes projects/Model.h: base (rank 0) may include lower ranks only, \
projects is rank 1")
check_case(widget logic pm_projects projects/Tree.cpp "#include <QWidget>"
  "projects/Tree.cpp (logic library pm_projects) includes QWidget")
check_case(module logic pm_projects projects/Tree.cpp "#include <QtWidgets/QWidget>"
  "projects/Tree.cpp (logic library pm_projects) includes QtWidgets/QWidget")
check_case(form logic pm_projects projects/Tree.cpp "#include \"widgets/Panel.h\""
  "projects/Tree.cpp (logic library pm_projects) includes widgets/Panel.h")
check_case(unranked logic pm_parse parse/Parse.cpp "#include \"base/Text.h\""
  "folder parse has no rank: add set(PM_RANK_parse <rank>)")

# --- The helpers in a project ------------------------------------------------------------------
set(project "${PM_WORK}/project")
# Writes the small project; extra is more CMake code for src/.
function(write_project extra)
  file(REMOVE_RECURSE "${project}")
  file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(layers CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Core Widgets)
include(${PM_CMAKE_DIR}/Pennimore.cmake)
add_subdirectory(src)
")
  file(WRITE "${project}/src/CMakeLists.txt" "
pm_logic_library(pm_base SOURCES base/Text.h base/Text.cpp)
pm_logic_library(pm_projects SOURCES projects/Model.h projects/Model.cpp DEPS pm_base)
pm_ui_library(pm_widgets SOURCES widgets/Panel.h widgets/Panel.cpp DEPS pm_base)
${extra}
pm_layer_check()
")
  file(WRITE "${project}/src/base/Text.h" "#pragma once\nint text();\n")
  file(WRITE "${project}/src/base/Text.cpp" "#include \"base/Text.h\"\nint text() { return 1; }\n")
  file(WRITE "${project}/src/projects/Model.h" "#pragma once\nint model();\n")
  file(WRITE "${project}/src/projects/Model.cpp"
       "#include \"projects/Model.h\"\n#include \"base/Text.h\"\nint model() { return text(); }\n")
  file(WRITE "${project}/src/widgets/Panel.h" "#pragma once\nint panel();\n")
  file(WRITE "${project}/src/widgets/Panel.cpp"
       "#include \"widgets/Panel.h\"\n#include <QWidget>\nint panel() { return 2; }\n")
endfunction()
function(configure)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build -G ${PM_GENERATOR}
                          -DQt6_DIR=${PM_QT6_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(step_result "${result}" PARENT_SCOPE)
  set(step_output "${out}${err}" PARENT_SCOPE)
endfunction()
function(build target)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${project}/build --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(step_result "${result}" PARENT_SCOPE)
  set(step_output "${out}${err}" PARENT_SCOPE)
endfunction()

# A library made with plain add_library escapes the rule: the configuration refuses it.
write_project("add_library(pm_update STATIC base/Text.cpp)")
configure()
expect("NOT step_result EQUAL 0" "a plain add_library configures")
string(FIND "${step_output}" "pm_update is not declared with pm_logic_library" at)
expect("NOT at EQUAL -1" "no word on the plain library in:\n${step_output}")

# Building one library runs the check first; a forms-only edit runs it again.
write_project("")
configure()
expect("step_result EQUAL 0" "the sound project does not configure:\n${step_output}")
build(pm_projects)
expect("step_result EQUAL 0" "the sound project does not build:\n${step_output}")
expect("EXISTS ${project}/build/layers.stamp" "building one library skipped the check")
file(WRITE "${project}/src/widgets/Panel.cpp"
     "#include \"widgets/Panel.h\"\n#include \"projects/Model.h\"\nint panel() { return 2; }\n")
build(pm_projects)
expect("NOT step_result EQUAL 0" "a forms-only edit with an upward include still builds")
string(FIND "${step_output}" "widgets/Panel.cpp includes projects/Model.h" at)
expect("NOT at EQUAL -1" "the upward include is not named in:\n${step_output}")

if(failed)
  list(JOIN failed "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "layer rule: every case as expected")
