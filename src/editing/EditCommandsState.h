// SPDX-License-Identifier: GPL-3.0-or-later
// When the items of the Edit, editor context, Bookmarks and Macros menus are enabled.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A snapshot of the active document, taken when a menu opens.
struct EditState {
    bool document = false;       // a document window is open
    bool canUndo = false;
    bool canRedo = false;
    bool canPaste = false;
    bool hasSelection = false;
    bool hasText = false;
    int mode = 8;                // colouring mode of the active document
    bool hasLink = false;        // a link at the caret (GetLink)
    bool hasHelp = false;        // the document has a default help file
    bool displayWhitespace = false;
};

namespace EditCommandsState {

// Every action name ruled here, menu by menu (objectName of the main window's actions).
QStringList editMenuNames();
QStringList documentMenuNames();
QStringList bookmarkNames();
QStringList macroNames();
// Whether the action is enabled in this state; nullopt for a name not ruled here.
std::optional<bool> enabled(const QString &name, const EditState &state);

} // namespace EditCommandsState
