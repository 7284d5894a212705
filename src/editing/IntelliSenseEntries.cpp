// SPDX-License-Identifier: GPL-3.0-or-later
// The snippets of the IntelliSense list, read from config/tags.txt.
#include "editing/IntelliSenseEntries.h"
#include "base/SafeFile.h"

#include "base/AnsiText.h"
#include "markup/InsertEngine.h"

#include <QFile>

namespace IntelliSenseEntries {

QList<IntelliEntry> parse(const QString &fileText, int *overlong)
{
    QList<IntelliEntry> entries;
    int skipped = 0;
    for (const QString &line : AnsiText::splitLines(fileText)) {
        // Length is checked before the skip rule, so an overlong comment line is still counted as
        // overlong.
        if (AnsiText::isOverlongListLine(line)) {
            ++skipped;
            continue;
        }
        if (AnsiText::isSkippedListLine(line))
            continue;
        // Every kept line keeps its full text for display, with its parts split by the insertion
        // engine and placeholder false.
        const InsertEngine::PickerEntry split = InsertEngine::SplitPickerEntry(line);
        entries.append({line, split.wrap, split.open, split.close, false});
    }
    if (overlong)
        *overlong = skipped;
    return entries;
}

QList<IntelliEntry> load(const QString &path, QString *message)
{
    // Cleared first, so the caller sees "" on a failed read or when no line was skipped.
    if (message)
        message->clear();
    QByteArray bytes;
    SafeFile::Error error;
    // Any read failure gives one placeholder entry whose text and open part are "File not Found";
    // InsertIntelli only closes the list for it.
    if (!SafeFile::read(path, &bytes, &error)) {
        const QString text = QStringLiteral("File not Found");
        return {IntelliEntry{text, false, text, QString(), true}};
    }
    int overlong = 0;
    QList<IntelliEntry> entries = parse(AnsiText::decode(bytes), &overlong);
    if (message && overlong > 0)
        *message = AnsiText::overlongLinesMessage(path, overlong);
    return entries;
}

int findPrefix(const QList<IntelliEntry> &entries, const QString &typed)
{
    // The first match in file order wins; an empty typed text matches entry 0, and an empty list
    // gives -1.
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).text.startsWith(typed, Qt::CaseInsensitive))
            return i;
    return -1;
}

} // namespace IntelliSenseEntries
