// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a file (or brings its window to the front) with the caret at the start of one line.
#pragma once

class FileCommands;
class QString;

// The find results and the project check jump to a line this way. line counts from 0; a line
// past the end leaves the caret where the document opens. inSource switches a page shown in
// preview back to its source first. Errors of the opening are swallowed: the window may be
// open by now, and the jump itself fails silently.
void ShowFileLine(FileCommands &files, const QString &path, int line, bool inSource);
