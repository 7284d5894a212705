// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of the tag picker on the "Default" toolbar: its lists, keys and choices.
#pragma once

#include <QString>
#include <QStringList>

namespace TagPicker {

// List 0 holds tags (sorted), list 1 brackets; each is filled from its file on first drop-down.
QString ListFile(int list);          // "Tags.txt" / "braces.txt" in the config folder
bool ListSorted(int list);
QString ButtonKey(int list);         // "PasteTag" / "PasteBrace"
inline const QString kTagsTip = QStringLiteral("Tags");
inline const QString kInsertImmediately = QStringLiteral("Insert immediately");
inline const QString kInsertImmediatelyTip =
    QStringLiteral("Insert Tag (parenthesis) immediately");

// Choosing entry `index` inserts it at once when "Insert immediately" is checked.
bool InsertOnChoose(int index, bool insertImmediately);
// The tool tip after a choice: the entry when it is wider than the list less 300 twips.
QString ToolTipFor(const QString &entry, int entryWidthTwips, int listWidthTwips);
// Typing a character in list 0: the first entry starting with "<" and the character
// (ignoring case), else the first starting with the character; -1 when none.
int TypeAheadIndex(const QStringList &entries, QChar typed);

} // namespace TagPicker
