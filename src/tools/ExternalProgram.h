// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of the external browsers, the FTP program and the graphics program.
#pragma once

#include "tools/ToolLaunch.h"

#include <QString>

// The configured command is split into words first (StdShell::splitCommand, no shell); only
// then is "%1" filled, inside the one word that holds it, so whatever a file name or an address
// holds (blanks, quotes, ";", a leading "-") it stays one argument. Only the first "%1" of the
// command is a placeholder; a word that becomes empty through it is dropped.
namespace ExternalProgram {

// A browser shows address: it replaces the first "%1" when the command has one, else it
// follows the command as a last argument. Without an address the command starts alone.
ToolLaunch browser(const QString &command, const QString &address);

// The FTP program: the first "%1" becomes file (the active document's path, "" without one).
ToolLaunch ftp(const QString &command, const QString &file);

// The graphics program always starts without a file: the first "%1" is removed.
ToolLaunch graphics(const QString &command);

// The message when a program cannot start.
QString missingProgramMessage();

} // namespace ExternalProgram
