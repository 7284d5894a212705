// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command table: every command, menu, context menu and toolbar button.
//
// Adding a command
//   1. One row in CommandTableRows.cpp: name, caption, key, the menu it sits in and the name of
//      its enabling rule (CommandRules::named; "" = always); a new name goes into
//      PM_COMMAND_NAMES (base/CommandNames.h), or the row does not compile. A toolbar button
//      is one more row on its bar (its place there), naming the command.
//   2. One handler in the map that its subsystem's handlers() returns: {name, [..] { ... }}.
//   Markup commands come from the markup catalogue (markup/MarkupCommandTable.cpp): a row
//   there is the command, its menu place and its toolbar tip.
//
// frmMain merges the subsystems' maps once (CommandSet::install); CommandSet::problems()
// names every unknown name, every name owned twice and every visible command that can be
// enabled but has no handler.
#pragma once

#include "documents/CommandStates.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace CommandTable {

enum class Kind {
    Command,    // an action: menu item, toolbar button or both
    Menu,       // a menu, submenu or context menu
    Separator,  // a separator line in a menu or on a bar; name (if any) marks its place
    Button,     // a toolbar button showing the command name
};

struct Spec {
    Kind kind = Kind::Command;
    QString name;       // objectName of the action or menu
    QString place;      // Command/Separator/Menu: the menu it sits in ("" = none or the
                        // menu bar); Button/Separator on a bar: the bar ("tbDoc", "tbText" ...)
    QString caption;
    QString key;        // portable key text bound as the shortcut ("Ctrl+S")
    QString shownKey;   // a key the edit control handles itself, only shown in the caption
    CommandRule rule = CommandRule::Always;   // the rule that enables it
    bool checkable = false;
    bool hidden = false;    // Command: shown by the program when it has something to show
    bool menuDefault = false;   // Command: its menu's default item
    bool popup = false;     // Menu: a context or drop-down menu, not in the menu bar
    QString shares;         // Menu: shows the actions of this menu instead of its own
    // Button rows.
    QString glyph;      // our drawn icon's key
    QString theme;      // the desktop theme's icon name tried first
    QString tip;        // the button's tip; "" = the markup catalogue's or none
    QString widget;     // objectName of the tool button
    QString dropDown;   // the drop-down menu's name; "*" = filled when it opens

    // The caption as the action shows it: the shown key after a tab.
    QString text() const { return shownKey.isEmpty() ? caption : caption + u'\t' + shownKey; }
};

// Every row: menus in menu-bar order, each menu's items in order, then the bars' buttons.
const QList<Spec> &rows();
// The command or menu row of name; nullptr when there is none.
const Spec *find(const QString &name);
// The Command rows' names.
QStringList commandNames();

} // namespace CommandTable
