// SPDX-License-Identifier: GPL-3.0-or-later
// File types: colouring mode, help type, and the filters of the Open and Save dialogs.
#pragma once

#include "base/FileTypeMode.h"

#include <QString>

namespace FileTypes {

// The mode for an extension (any case); false for pl, cgi, cf, which set none.
bool ModeFor(const QString &ext, int *mode);
// The edit control's language of a mode: "HTML" ... "SQL", "" for 7 and 8.
QString LanguageFor(int mode);
// The help-file type index (0 HTML ... 12 text files).
int HelpTypeFor(const QString &ext);

// The dialog filter in the Prompter's form ("Name (*.a *.b);;..."), fourteen entries:
// 1 projects ... 13 "Textfiles (*.txt)", 14 all files.
QString DialogFilter();
// Only the project entry (Save As with no document open).
QString ProjectFilter();
// 1-based entry preselected for an extension (any case).
int FilterIndexFor(const QString &ext);
// The extension (without dot) a name without one takes when saved with an entry: the first
// pattern's, "htm" for all files.
QString ExtensionForEntry(int entry);
constexpr int ProjectEntry = 1;
constexpr int HtmlEntry = 2;
constexpr int TextfilesEntry = 13;

} // namespace FileTypes
