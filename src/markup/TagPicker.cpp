// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of the tag picker on the "Default" toolbar: its lists, keys and choices.
#include "markup/TagPicker.h"


namespace TagPicker {

QString ListFile(int list)
{
    // Every list number other than 0 gets the bracket file, so 1 and any larger number read
    // "braces.txt".
    return list == 0 ? QStringLiteral("Tags.txt") : QStringLiteral("braces.txt");
}

bool ListSorted(int list)
{
    return list == 0;
}

QString ButtonKey(int list)
{
    return list == 0 ? QStringLiteral("PasteTag") : QStringLiteral("PasteBrace");
}

bool InsertOnChoose(int index, bool insertImmediately)
{
    return index >= 0 && insertImmediately;
}

QString ToolTipFor(const QString &entry, int entryWidthTwips, int listWidthTwips)
{
    // The tip shows only past a 300-twip margin: with a list 2000 twips wide, an entry of 1800
    // twips gets the tip (1800 > 1700), one of 1700 gets an empty tip.
    return entryWidthTwips > listWidthTwips - 300 ? entry : QString();
}

int TypeAheadIndex(const QStringList &entries, QChar typed)
{
    const QString tag = QStringLiteral("<") + typed;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(tag, Qt::CaseInsensitive))
            return i;
    }
    // This second pass compares case-sensitively. Typing 'b' picks "<B>" from the first pass even
    // when "b" entries come earlier in the list.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(typed))
            return i;
    }
    return -1;
}

} // namespace TagPicker
