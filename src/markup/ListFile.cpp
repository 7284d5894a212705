// SPDX-License-Identifier: GPL-3.0-or-later
// List files of the config folder: one entry per line, "//" comments and blank lines skipped.
#include "markup/ListFile.h"
#include "base/SafeFile.h"

#include "base/AnsiText.h"

#include <QFile>
#include <QFileInfo>

namespace mMain {

ListFileContent ReadListFile(const QString &path)
{
    ListFileContent result;
    QByteArray bytes;
    SafeFile::Error error;
    // Any read failure, not only a missing file, leaves found false and returns the not-found
    // message with no entries.
    if (!SafeFile::read(path, &bytes, &error)) {
        result.message = QStringLiteral("File '") + path + QStringLiteral("' not found.");
        return result;
    }
    result.found = true;
    const QStringList lines = AnsiText::splitLines(AnsiText::decode(bytes));
    for (const QString &line : lines) {
        // The length test comes first, so an overlong line is counted even when it is a comment or
        // blank line.
        if (AnsiText::isOverlongListLine(line))
            ++result.overlong;
        else if (!AnsiText::isSkippedListLine(line))
            result.entries.append(line);
    }
    return result;
}

QStringList ReadSnippetFile(const QString &path)
{
    const ListFileContent list = ReadListFile(path);
    // Unlike ReadListFile, a missing file yields one visible entry instead of a message.
    if (!list.found)
        return {QStringLiteral("File not Found")};
    return list.entries;
}

} // namespace mMain
