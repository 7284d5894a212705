// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a tool's command line and working folder into the program, arguments and folder.
#pragma once

#include "tools/ToolDef.h"

#include <QString>
#include <QStringList>

// What the placeholders are filled with.
struct ToolContext {
    QString documentFile;   // the active document's file name; empty without one
    QString projectFile;    // the open project's file; empty without one
};

struct ToolLaunch {
    QString program;        // empty when the command names no program
    QStringList arguments;
    QString workingDir;     // an existing folder, or empty to keep the current one
    QString error;          // why nothing can start, when program is empty
};

namespace ToolLaunchRules {

// The command is split into words first (StdShell::splitCommand, no shell) and only then are
// the placeholders filled, so a file name stays one argument whatever it holds. "%1" is the
// document's file name (its short form with DosFormat), "%P" its folder; both are found in
// any case, every occurrence is filled, and a word whose placeholder is empty is dropped. The
// command keeps its case. In the working folder ${Document}, ${Program} and ${Project} are
// replaced (any case); ${Program} is the folder of the program the command starts.
ToolLaunch prepare(const ToolDef &tool, const ToolContext &context);

// Why launch's program cannot start (the system's message for it), or "" when it can.
QString whyNotStartable(const ToolLaunch &launch);

// The folder of path without its trailing separator ("" for a bare name).
QString folderOf(const QString &path);

} // namespace ToolLaunchRules
