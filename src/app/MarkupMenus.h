// SPDX-License-Identifier: GPL-3.0-or-later
// The Format and Insert menus with their commands' captions and keys.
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

    static const QStringList &textStyles();
    static const QStringList &fontSizes();
    static const QStringList &fontNames();
    static const QStringList &events();
    static const QStringList &listItems();    // "" for a separator

    static QMenu *formatMenu(QMenuBar *bar);
    static QMenu *insertMenu(QMenuBar *bar);
};
