// SPDX-License-Identifier: GPL-3.0-or-later
// The key bindings a new user starts with (shipped as config/hotkeys.dat).
#pragma once

#include "editor_config/KeyTable.h"

namespace mCodeMax {

// The edit control's built-in bindings with the program's own keys laid over them.
QList<KeyBinding> startingKeyBindings();

} // namespace mCodeMax
