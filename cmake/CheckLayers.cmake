# SPDX-License-Identifier: GPL-3.0-or-later
# The layer rule, run before any library builds (target layer_check): a logic library's
# sources include no widget, QScintilla or WebEngine header and no header of a forms or adapter
# library, and each folder of src/ includes only folders of lower rank (cmake/LayerRanks.cmake).
#   cmake -DPM_LAYER_LIST=<file> -DPM_QT_INCLUDE_ROOT=<dir> -DPM_STAMP=<file>
#         [-DPM_RANKS=<file>] -P CheckLayers.cmake
# The list file has one "logic|ui <library> <absolute source path>" line per source. Every
# fault is one line of the message; the stamp is written only when there is none.
cmake_minimum_required(VERSION 3.25)
if(NOT PM_RANKS)
  set(PM_RANKS "${CMAKE_CURRENT_LIST_DIR}/LayerRanks.cmake")
endif()
include("${PM_RANKS}")
file(STRINGS "${PM_LAYER_LIST}" rows)
set(forbidden_modules QtWidgets Qsci QtWebEngineCore QtWebEngineWidgets QtWebEngineQuick
    QtPrintSupport QtOpenGLWidgets QtSvgWidgets)
set(forbidden_names "")
foreach(module ${forbidden_modules})
  file(GLOB names RELATIVE "${PM_QT_INCLUDE_ROOT}/${module}" "${PM_QT_INCLUDE_ROOT}/${module}/*")
  list(APPEND forbidden_names ${names})
endforeach()
set(ui_headers "")
foreach(row ${rows})
  string(REPLACE " " ";" fields "${row}")
  list(GET fields 0 layer)
  list(GET fields 2 path)
  if(layer STREQUAL "ui" AND path MATCHES "/src/(.*\\.h)$")
    list(APPEND ui_headers "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(failures "")
set(unranked "")
foreach(row ${rows})
  string(REPLACE " " ";" fields "${row}")
  list(GET fields 0 layer)
  list(GET fields 1 library)
  list(GET fields 2 path)
  if(NOT EXISTS "${path}")
    continue()
  endif()
  set(from "")
  if(path MATCHES "^(.*/src)/([A-Za-z0-9_]+)/")
    set(src_root "${CMAKE_MATCH_1}")
    set(from "${CMAKE_MATCH_2}")
    if(NOT DEFINED PM_RANK_${from} AND NOT from IN_LIST unranked)
      list(APPEND unranked "${from}")
      list(APPEND failures
           "  folder ${from} has no rank: add set(PM_RANK_${from} <rank>) to ${PM_RANKS}")
    endif()
  endif()
  file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\1\\2"
           quoted "${line}")
    string(SUBSTRING "${quoted}" 0 1 mark)
    string(SUBSTRING "${quoted}" 1 -1 header)
    if(layer STREQUAL "logic")
      set(bad FALSE)
      string(REGEX MATCH "^[A-Za-z]+" first "${header}")
      if(header MATCHES "/" AND first IN_LIST forbidden_modules)
        set(bad TRUE)
      elseif(NOT header MATCHES "/" AND header IN_LIST forbidden_names)
        set(bad TRUE)
      elseif(header IN_LIST ui_headers)
        set(bad TRUE)
      endif()
      if(bad)
        list(APPEND failures "  ${path} (logic library ${library}) includes ${header}")
      endif()
    endif()
    # A folder of ours, included by a file of another folder: its rank must be lower.
    if(from AND mark STREQUAL "\"" AND header MATCHES "^([A-Za-z0-9_]+)/")
      set(to "${CMAKE_MATCH_1}")
      if(NOT to STREQUAL from AND IS_DIRECTORY "${src_root}/${to}"
         AND DEFINED PM_RANK_${from} AND DEFINED PM_RANK_${to}
         AND NOT PM_RANK_${to} LESS PM_RANK_${from})
        string(CONCAT fault "  ${path} includes ${header}: ${from} (rank ${PM_RANK_${from}}) "
               "may include lower ranks only, ${to} is rank ${PM_RANK_${to}}")
        list(APPEND failures "${fault}")
      endif()
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Layer rule broken: logic libraries use QtCore/QtGui and other logic "
                      "libraries only (forms live in *_ui libraries, adapters in src/platform/), "
                      "and a folder includes folders of lower rank only.\n"
                      "${text}")
endif()
file(TOUCH "${PM_STAMP}")
