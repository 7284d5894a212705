// SPDX-License-Identifier: GPL-3.0-or-later
// The states of Caps Lock, Num Lock and Scroll Lock, read from the X server's indicators.
#include "widgets/LockKeys.h"

#include <QGuiApplication>

#ifdef PM_HAVE_X11
#include <X11/XKBlib.h>
#endif

LockKeys LockKeys::current()
{
    LockKeys keys;
#ifdef PM_HAVE_X11
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                        : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return keys;
    // Indicators by name: their bit positions differ between keyboard maps.
    auto lit = [display](const char *name) {
        Bool on = False;
        const Atom atom = XInternAtom(display, name, True);
        if (atom != None)
            XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr);
        return on == True;
    };
    keys.known = true;
    keys.caps = lit("Caps Lock");
    keys.num = lit("Num Lock");
    keys.scroll = lit("Scroll Lock");
#endif
    return keys;
}
