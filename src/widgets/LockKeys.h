// SPDX-License-Identifier: GPL-3.0-or-later
// The states of Caps Lock, Num Lock and Scroll Lock, read from the X server's indicators.
#pragma once

struct LockKeys {
    bool known = false;     // false where the windowing system does not tell (Wayland, tests)
    bool caps = false;
    bool num = false;
    bool scroll = false;

    static LockKeys current();
};
