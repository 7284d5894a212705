# SPDX-License-Identifier: GPL-3.0-or-later
# The boxes around the tag at the caret and its partner, the insertions of the typing aids and
# the colour swatch margin
# (a fragment of its own, so the shared list of pm_editcontrol stays as it is).
target_sources(pm_editcontrol PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EditMarks.h ${CMAKE_CURRENT_LIST_DIR}/EditMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditTyping.h ${CMAKE_CURRENT_LIST_DIR}/EditTyping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwatchMargin.h ${CMAKE_CURRENT_LIST_DIR}/SwatchMargin.cpp)
