// SPDX-License-Identifier: GPL-3.0-or-later
// Text and placement rules of IntelliSense: the typed tag, what an entry inserts, where the
// list goes.
#pragma once

#include "editing/IntelliSenseEntries.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace IntelliSenseText {

// The text from the nearest "<" before the caret up to the caret on the caret's line; *column
// receives the column of that "<". Empty (column -1) when no "<" precedes the caret.
QString GetPrevTag(const QString &line, int caretColumn, int *column = nullptr);

// True when the text just before the caret already holds the entry's whole opening part
// (any case): the user typed the tag himself, so the list goes away.
bool openingTyped(const IntelliEntry &entry, const QString &text, int caret);

// What InsertIntelli does: the typed characters to remove (a range on the caret's line), then
// either the wrapping pair or the single text.
struct Plan {
    int line = 0;
    int startCol = 0;     // the typed "<" ... removed from here
    int endCol = 0;       // ... to the caret
    bool wrap = false;
    QString open;         // the single text when !wrap
    QString close;
};
Plan planInsert(const IntelliEntry &entry, int caretLine, int caretColumn, int findLen);

// The list's top-left corner: below the caret line (25 pixels under the caret's top, at least
// the line's height), its right edge kept on the screen; when it would run off the bottom it
// goes above the caret line instead.
QPoint listPosition(const QRect &caretGlobal, const QSize &listSize, const QRect &screen);

} // namespace IntelliSenseText
