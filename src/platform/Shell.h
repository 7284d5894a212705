// SPDX-License-Identifier: GPL-3.0-or-later
// The shell operations of the path helpers: open, trash, properties, run and wait.
#pragma once

#include <QString>

class QWidget;

// They belong to mDateien but need the desktop, so they live with the adapters.
namespace mDateien {

// Opens a file or an address with the program the desktop associates with it. A text with a
// scheme ("http://", "mailto:", "file:") is an address, "www." starts a web address, anything
// else is a local path. True when the desktop accepted it.
bool ShellOpen(QWidget *owner, const QString &fileOrAddress);

// Moves the file to the desktop's trash, where it can be restored; no question. True on
// success.
bool RecycleFile(const QString &path);

// Shows our property sheet of the file or folder (path, type, size, dates, permissions)
// beside owner. False when there is no such file.
bool FileProperties(QWidget *owner, const QString &path);

// Runs the command line (split into program and arguments, no shell involved) with the
// program's standard handles and waits without limit until it ends. True if it started.
bool RunAndWait(const QString &commandLine);

} // namespace mDateien
