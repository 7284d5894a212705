// SPDX-License-Identifier: GPL-3.0-or-later
// The user's help files ("helpfiles.ini"), the default help per file type and the Help menu.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace mHelpFiles {

struct HelpEntry {
    QString name;        // menu caption
    QString key;         // "Item<n>" inside the dialog; empty marks a removed entry
    QString file;        // path of the help file
    qint16 helpfor = 0;  // file type number
    bool usehelp = false;
    bool operator==(const HelpEntry &) const = default;
};

constexpr int MaxHelpEntries = 255;

// The file type list of the dialog, by file type number 0 to 12.
QStringList fileTypeNames();

// Reads the entries in file order, keys "Item1", "Item2", ... A count past 255 reads 255.
QList<HelpEntry> readHelpFiles(const QString &helpIni);
// Writes the file whole (entries with an empty key are left out), replacing it atomically.
bool writeHelpFiles(const QString &helpIni, const QList<HelpEntry> &entries);

// The file of the first entry that is the default help of fileType, or "".
QString FindDefHelp(const QString &helpIni, int fileType);

// What the Help menu shows: item 0 is visible only when section 1 has a name; items 1 and up
// (sections 2 to count) always.
struct HelpMenuItem {
    QString caption;
    QString file;
    bool visible = true;
};
QList<HelpMenuItem> LoadHelpMenu(const QString &helpIni);

// A key "Item<n>" that no entry carries.
QString newItemKey(const QList<HelpEntry> &entries);

} // namespace mHelpFiles
