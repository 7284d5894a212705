// SPDX-License-Identifier: GPL-3.0-or-later
// Small toolbar icons drawn at run time, for commands without an icon of the desktop theme.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class DrawnIcon {
public:
    // The theme's icon themeName when the theme has it, else glyph drawn on a plain tile.
    static QIcon make(const QString &themeName, const QString &glyph,
                      const QColor &colour = QColor(40, 70, 140));
    // glyph (one to three characters) drawn on a 16x16 and a 24x24 tile.
    static QIcon glyph(const QString &glyph, const QColor &colour = QColor(40, 70, 140));
};
