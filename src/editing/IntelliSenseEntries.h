// SPDX-License-Identifier: GPL-3.0-or-later
// The snippets of the IntelliSense list, read from config/tags.txt.
#pragma once

#include <QList>
#include <QString>

// One line of the list. An entry with four blanks in a row wraps the selection in its opening
// and closing part; any other entry is inserted as it stands.
struct IntelliEntry {
    QString text;          // the line as shown
    bool wrap = false;
    QString open;          // the whole text when !wrap
    QString close;
    bool placeholder = false;   // "File not Found": shown, never inserted
};

namespace IntelliSenseEntries {

// The entries of a tags.txt text in file order: "//" comments and blank lines are skipped,
// and lines longer than AnsiText::MaxListEntry, which are counted in *overlong.
QList<IntelliEntry> parse(const QString &fileText, int *overlong = nullptr);
// Reads the file; a missing or unreadable file gives the single entry "File not Found".
// *message tells of skipped overlong lines ("" when there were none).
QList<IntelliEntry> load(const QString &path, QString *message = nullptr);
// Index of the first entry whose text begins with typed (any case), -1 when none does.
int findPrefix(const QList<IntelliEntry> &entries, const QString &typed);

} // namespace IntelliSenseEntries
