// SPDX-License-Identifier: GPL-3.0-or-later
// Which file commands are usable right now; the main window applies it to its actions.
#pragma once

#include <QString>

// One snapshot, computed by FileCommands::commandStates() from the open documents and the
// project. Keys in comments are the main toolbar's button keys.
struct CommandStates {
    bool documentOpen = false;   // "SaveAll", "Close", "CloseAll", "Print", "Find", "DateTime",
                                 // "InsertFile", the toolbar tab strip and the Default toolbar;
                                 // File menu: "Close", "Close all", "Save all",
                                 // "Save as Template...", "Print...", "Documentinfo..."
    bool save = false;           // "Save": a document or a project is open
    bool saveAs = false;         // "SaveAs": a document or a project is open; the File menu's
                                 // "Save as..." uses saveAsMenu
    bool saveAsMenu = false;     // File menu "Save as...": a document open or project files known
    bool hasFileName = false;    // "Prop", "Reload Document", "Properties...": the active
                                 // document has a file name
    bool readOnly = false;       // status panel "R" shows "READ"
    bool modified = false;       // status panel "Mod" shows "Modified"

    bool operator==(const CommandStates &) const = default;
};
