// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a launch through the console runner and returns what the started program printed; with
// the console helper in its argument mode that is each argument it received, in brackets.
#pragma once

#include "tools/StdShell.h"
#include "tools/ToolLaunch.h"

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>

inline QString runArgs(const ToolLaunch &launch)
{
    StdShell shell;
    QString out;
    QEventLoop loop;
    QObject::connect(&shell, &StdShell::ConsoleOutput, [&](const QString &s) { out += s; });
    QObject::connect(&shell, &StdShell::ProcessComplete, &loop, &QEventLoop::quit);
    if (!shell.Execute(launch.program, launch.arguments)) return QStringLiteral("<no start>");
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return out;
}
