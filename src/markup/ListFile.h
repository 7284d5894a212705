// SPDX-License-Identifier: GPL-3.0-or-later
// List files of the config folder: one entry per line, "//" comments and blank lines skipped.
#pragma once

#include <QString>
#include <QStringList>

namespace mMain {

// What FillCombo puts into its combo box. When the file is missing, found is false, the box
// must stay unchanged and message is shown with the error icon.
struct ListFileContent {
    bool found = false;
    QStringList entries;   // in file order, each line unchanged (not trimmed)
    QString message;       // "File '<path>' not found." when !found
    int overlong = 0;      // lines skipped for being longer than AnsiText::MaxListEntry
};

// The reading half of FillCombo. The form clears the box and adds entries in order (the box
// sorts only if it was made sorted), and tells once of overlong lines it skipped.
ListFileContent ReadListFile(const QString &path);

// The entries of the list of text snippets: the list format, or the single entry
// "File not Found" when the file is missing.
QStringList ReadSnippetFile(const QString &path);

} // namespace mMain
