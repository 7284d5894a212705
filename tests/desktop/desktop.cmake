# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, unpacked into a scratch root, and the installed program started from it.
add_test(NAME test_install_package
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(test_install_package PROPERTIES LABELS gui TIMEOUT 120)
