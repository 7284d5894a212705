// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing keys of the program's INI settings files.
#pragma once

#include <QList>
#include <QString>

namespace mINI {

// The value of key in section of file, or def when the file, the section or the key is
// missing. Sections and keys match without regard to case; values are cut to 254 characters.
// An empty value ("Key=") is returned as "", not as the default.
QString GetINIString(const QString &file, const QString &section, const QString &key,
                     const QString &def);

// Sets key in section to value, creating file, section and key as needed and replacing an
// existing value in its line. The file is replaced atomically. Returns non-zero on success;
// an unwritable file loses the write silently.
int WriteINI(const QString &file, const QString &section, const QString &key,
             const QString &value);

struct Entry {
    QString section;
    QString key;
    QString value;
};
// Writes every entry as WriteINI would one after the other, with one read and one atomic
// replacement of the file: the file is the same, and a failed write leaves the old one.
// Returns non-zero when every entry was written.
int WriteINIGroup(const QString &file, const QList<Entry> &entries);

} // namespace mINI
