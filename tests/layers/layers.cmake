# SPDX-License-Identifier: GPL-3.0-or-later
# The layer rule fed small trees that break it, and a small project built with it.
add_test(NAME test_layer_check
  COMMAND ${CMAKE_COMMAND} -DPM_CMAKE_DIR=${CMAKE_SOURCE_DIR}/cmake
          -DPM_WORK=${CMAKE_CURRENT_BINARY_DIR}/layer_check -DPM_GENERATOR=${CMAKE_GENERATOR}
          -DPM_QT6_DIR=${Qt6_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/run/test_layer_check.cmake)
set_tests_properties(test_layer_check PROPERTIES LABELS core TIMEOUT 300)
