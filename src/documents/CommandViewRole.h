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
    // The first four recent files (full paths, "" for an unused slot) for the File menu slots.
    virtual void showRecentFiles(const QStringList &firstFour) = 0;
    // Pops up the editor's context menu (mnuDoc) at a global position.
    virtual void popupDocumentMenu(const QPoint &globalPos) = 0;
};
