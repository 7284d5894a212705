// SPDX-License-Identifier: GPL-3.0-or-later
// The Format and Insert menus, built over the markup command catalogue.
#pragma once

#include <QStringList>

class CommandSet;
class QMenu;
class QMenuBar;

class MarkupMenus {
public:
    // Adds "F&ormat" and "&Insert" to bar; the commands become actions of commands.
    static void build(QMenuBar *bar, CommandSet &commands);

    // The names of the commands that need an open document (all but the style sheet tool).
    static const QStringList &documentCommands();

    static QMenu *formatMenu(QMenuBar *bar);
    static QMenu *insertMenu(QMenuBar *bar);
};
