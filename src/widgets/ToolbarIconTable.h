// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of our toolbar icons, by key; drawn with IconSketch on a 16 x 16 grid.
#pragma once

#include <QList>

class IconSketch;

namespace ToolbarIconTable {

using Draw = void (*)(IconSketch &);
struct Entry {
    const char *key;
    Draw draw;
};

// File and edit commands, the browser, the window bar and the Color toolbar.
QList<Entry> fileIcons();
// The markup commands of the Default, Text, Table, List and Form toolbars.
QList<Entry> markupIcons();
// The element commands of the HTML5 toolbar.
QList<Entry> html5Icons();

} // namespace ToolbarIconTable
