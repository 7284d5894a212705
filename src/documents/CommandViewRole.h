// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus and toolbars as the file commands see them.
#pragma once

#include "documents/CommandStates.h"

#include <QPoint>
#include <QStringList>

class CommandViewRole {
public:
    virtual ~CommandViewRole() = default;
    // Enables toolbar buttons and menu items from the snapshot (called on every change).
    virtual void applyCommandStates(const CommandStates &states) = 0;
    // The recent files as many as Allg/MaxRecent keeps (full paths, "" for an unused slot),
    // newest first, for the File menu.
    virtual void showRecentFiles(const QStringList &entries) = 0;
    // Runs a command of the command table as its menu item would (nothing when disabled).
    virtual void runCommand(const QString &name) = 0;
    // Pops up the editor's context menu (mnuDoc) at a global position.
    virtual void popupDocumentMenu(const QPoint &globalPos) = 0;
};
