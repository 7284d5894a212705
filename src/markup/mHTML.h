// SPDX-License-Identifier: GPL-3.0-or-later
// Entities and tag removal: the program-wide entity table and the text helpers around it.
#pragma once

#include "markup/EntityTable.h"

#include <QString>
#include <QStringList>

namespace mHTML {

// Where the table file and the settings file are; called once at start (and by tests).
// Clears the loaded flag, so the next conversion reads the table again.
void Configure(const QString &specCharFile, const QString &iniFile);

// Reads Allg/SCExcept and the table file and sets the loaded flag. A missing file or bad
// lines are reported once through the error convention (mError); bad lines are skipped.
void LoadWords();
// The program-wide table (LoadWords on first use).
const EntityTable &Table();

// Characters to entities. Entities already present are decoded first so that nothing is
// encoded twice; with useExceptions the exception characters and the blank stay.
QString SC2HTM(const QString &text, bool useExceptions);
QString SC2HTM(const QString &text, bool useExceptions, const EntityTable &table);
// The same for a whole page: the page's own character references ("&name;" of the table or
// of HTML, "&#digits;", "&#xhex;") stay as they are; a lone "&" is still encoded. Dialogs
// that convert a user's plain text use SC2HTM, which encodes every "&".
QString SC2HTMKeepingReferences(const QString &text, bool useExceptions);
QString SC2HTMKeepingReferences(const QString &text, bool useExceptions,
                                const EntityTable &table);
// Entities to characters; exceptions always stay encoded.
QString HTM2SC(const QString &text);
QString HTM2SC(const QString &text, const EntityTable &table);

// Every tag removed; a "<" without a later ">" goes together with the character after it.
QString StripHTML(const QString &text);
// The first tag (first "<" to the next ">") removed, the text after it trimmed of blanks;
// CR and LF turned into blanks.
QString CleanUpCaption(const QString &text);

// What typing the character inserts instead of it in an HTML document with the conversion
// on, or "" when it is typed as it is. A fixed list of eight, independent of the table file.
QString TypingEntity(QChar typed);

// The list of the "Special Character" window: "character<TAB>entity" per entry, read with
// the rules of LoadWords (bad lines skipped silently, overlong ones with a warning).
struct SpecCharList {
    bool found = false;
    QStringList items;
    QString message;   // "Can't find file '<path>." when the file is missing
    QString warning;   // tells of lines skipped for their length, "" when there were none
};
SpecCharList ReadSpecCharList(const QString &path);
// The entity part of a list item (the text after the tab).
QString EntityOfItem(const QString &item);

} // namespace mHTML
