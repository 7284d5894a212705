// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's enabling rules look at, and the rules themselves by name.
#pragma once

#include "editing/EditState.h"

#include <QString>
#include <QStringList>

#include <optional>

// One snapshot. FileCommands::commandStates() fills the file part from the open documents and
// the project; the main window adds the rest when it applies the rules.
struct CommandStates {
    bool documentOpen = false;   // a document window is open
    bool save = false;           // a document or a project is open
    bool saveAs = false;         // the same, for the toolbar's "Save as"
    bool saveAsMenu = false;     // File menu "Save as...": a document open or project files known
    bool hasFileName = false;    // the active document has a file name
    bool readOnly = false;       // status panel "R" shows "READ"
    bool modified = false;       // status panel "Mod" shows "Modified"

    EditState edit;              // the active editor (when documentOpen)
    bool projectMembers = false; // the project has files
    bool projectIndex = false;   // the project names an index file
    bool outputText = false;     // the output pane's current tab can be cleared
    bool browser = false;        // the active document has a preview
    bool browserBack = false;
    bool browserForward = false;
    bool externalBrowser[3] = {false, false, false};   // a name is configured
    bool graphicsProgram = false;
    bool ftpProgram = false;
    bool styleSheetTool = false; // the style sheet program is configured
    bool updateAddress = false;  // the build knows where to look for updates

    bool operator==(const CommandStates &) const = default;

    // Whether rule allows its commands now; "" always does. nullopt for an unknown rule.
    std::optional<bool> enabled(const QString &rule) const;
    // Every rule name enabled() knows.
    static QStringList ruleNames();
};
