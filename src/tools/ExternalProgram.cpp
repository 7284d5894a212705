// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of the external browsers, the FTP program and the graphics program.
#include "tools/ExternalProgram.h"

#include "tools/StdShell.h"

#include <QStringList>

namespace ExternalProgram {

namespace {

const QString kPlaceholder = QStringLiteral("%1");

// Splits command and fills its first "%1" with value; found tells whether there was one.
ToolLaunch fill(const QString &command, const QString &value, bool *found)
{
    ToolLaunch launch;
    QStringList words = StdShell::splitCommand(command);
    *found = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const qsizetype at = words.at(i).indexOf(kPlaceholder);
        if (at < 0) continue;
        *found = true;
        words[i].replace(at, kPlaceholder.size(), value);
        if (words.at(i).isEmpty()) words.removeAt(i);
        break;
    }
    if (words.isEmpty()) {
        launch.error = QStringLiteral("The command names no program.");
        return launch;
    }
    launch.program = words.takeFirst();
    launch.arguments = words;
    return launch;
}

} // namespace

ToolLaunch browser(const QString &command, const QString &address)
{
    bool found = false;
    ToolLaunch launch = fill(command, address, &found);
    if (!found && !address.isEmpty() && !launch.program.isEmpty()) launch.arguments << address;
    return launch;
}

ToolLaunch ftp(const QString &command, const QString &file)
{
    bool found = false;
    return fill(command, file, &found);
}

ToolLaunch graphics(const QString &command)
{
    bool found = false;
    return fill(command, QString(), &found);
}

QString missingProgramMessage()
{
    return QStringLiteral("This Program doesn't exist.\r\n"
                          "Check the Path to this Program in the Options Dialog.");
}

} // namespace ExternalProgram
