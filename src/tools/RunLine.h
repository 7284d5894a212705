// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Run" dialog does with the line the user typed: open it or start it.
#pragma once

#include <QString>
#include <QStringList>

struct RunPlan {
    enum Kind { Nothing, Open, Start };
    Kind kind = Nothing;
    QString target;          // Open: the file, folder or address
    QString program;         // Start: the program and its arguments
    QStringList arguments;
};

namespace RunLine {

// An address (a scheme such as "https:" or "mailto:", or "www." at the start), an existing
// folder or an existing file that is not executable is opened with the desktop's program for
// it; anything else is a command line, split into words without a shell.
RunPlan plan(const QString &line);

} // namespace RunLine
