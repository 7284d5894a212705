// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list of "Find in files" ("ffpaths.dat" in the profile folder).
#pragma once

#include <QList>
#include <QString>

// Layout, little-endian: int32 number of entries minus one; per entry an int16 byte length,
// the path's bytes (file-name bytes, UTF-8), an int16 mark (-1 checked, 0 not).
namespace FfPaths {

struct Entry {
    QString path;
    bool checked = true;
    bool operator==(const Entry &) const = default;
};

// The list in file order. The file is untrusted: a count or a length that does not fit the
// bytes that follow, a negative one, or bytes left over make it damaged, and a damaged or
// missing file gives an empty list.
QList<Entry> parse(const QByteArray &bytes);
QList<Entry> read(const QString &file);

// The file's bytes for a non-empty list.
QByteArray serialize(const QList<Entry> &entries);
// Writes the list; an empty list deletes the file. False when the file could not be written.
bool write(const QString &file, const QList<Entry> &entries);

// A folder as the list compares and stores it: absolute and cleaned ("/a/b/../c/" -> "/a/c").
QString cleanFolder(const QString &path);

} // namespace FfPaths
