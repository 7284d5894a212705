// SPDX-License-Identifier: GPL-3.0-or-later
// "pennimore --check": checks pages and folders from the command line, without a display.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace pagecheck {

// True when the program's arguments ask for the check (the first argument is --check).
bool isCheckCommand(const QStringList &arguments);

struct CommandOutput {
    QByteArray out;    // the findings (gnu lines or JSON)
    QByteArray err;    // usage errors and unreadable files
    int exitCode = 0;  // 0 no errors found, 1 errors found, 2 bad usage
};

// Runs the check for the arguments after the program's name ("--check", options, paths).
// Folders are searched for pages recursively; a folder's pages are also checked against each
// other (links between them, pages nothing links to).
CommandOutput runCheckCommand(const QStringList &arguments);

} // namespace pagecheck
