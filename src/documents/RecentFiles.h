// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-files list in the settings file (section Recent, keys 0 .. Allg/MaxRecent).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace RecentFiles {

// The highest MaxRecent the list follows: 500 entries, the most the options dialog offers.
constexpr int MaxRecentLimit = 499;
// Allg/MaxRecent ("19"); 0 when it is not a number, MaxRecentLimit when it is larger.
int MaxRecent(const QString &iniFile);
// Recent/0 .. Recent/<MaxRecent>, "" for unused slots.
QStringList Read(const QString &iniFile);

// How a name is stored: as it is, unless it holds a line break, another control character or
// bytes that are not UTF-8 (SafeFile::decodeName); such a name is stored as a "file://" address
// of its bytes, percent-encoded, so it reads back exactly. Full paths start with "/", so a
// stored address is never a name.
QString StoredText(const QString &name);
QString NameFromStored(const QString &stored);

// The keys to write when name is opened, given the entries now stored (index = key) and
// MaxRecent n: name first, then the others in their order without any entry equal to name
// (case-insensitive); Recent/n falls off. Only non-empty values are returned; keys beyond
// them keep their stored values.
QStringList Updated(const QStringList &entries, const QString &name, int n);
// Puts name at the head of the list in the settings file.
void Update(const QString &iniFile, const QString &name);

// The Open drop-down: project files (*.pmp) first, then the others; a separator follows
// the projectCount project entries when there are any.
struct DropDownOrder {
    QStringList paths;
    int projectCount = 0;
};
DropDownOrder OrderForDropDown(const QStringList &entries);

// Empties every entry whose file does not exist, or every entry; gaps stay.
void RemoveNotExisting(const QString &iniFile);
void RemoveAll(const QString &iniFile);

} // namespace RecentFiles
