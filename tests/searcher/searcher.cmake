# SPDX-License-Identifier: GPL-3.0-or-later
pm_add_test(test_pmfind LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_pmfind.cpp
  LIBS Qt6::Core)
add_dependencies(test_pmfind pmfind)
# The search loops themselves, compiled from the searcher's sources.
find_package(Threads REQUIRED)
pm_add_test(test_pmfind_matcher LABEL core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_Matcher.cpp
    ${CMAKE_SOURCE_DIR}/searcher/Matcher.cpp ${CMAKE_SOURCE_DIR}/searcher/Searcher.cpp
    ${CMAKE_SOURCE_DIR}/searcher/HitWriter.cpp ${CMAKE_SOURCE_DIR}/searcher/FileFilter.cpp
    ${CMAKE_SOURCE_DIR}/searcher/Request.cpp ${CMAKE_SOURCE_DIR}/searcher/RegexMatcher.cpp
  LIBS Threads::Threads PkgConfig::PCRE2)
target_include_directories(test_pmfind_matcher PRIVATE ${CMAKE_SOURCE_DIR}/searcher)
