// SPDX-License-Identifier: GPL-3.0-or-later
// The icons of our toolbars: the desktop theme's for standard commands, our own for the rest.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

class ToolbarIcons {
public:
    // The icon theme's themeName (a freedesktop name) when the theme has it, else ours.
    static QIcon standard(const QString &themeName, const QString &key);
    // Our own icon key, drawn in the application's palette; null for an unknown key.
    static QIcon drawn(const QString &key);
    // Every key that drawn() knows.
    static QStringList keys();
};
