// SPDX-License-Identifier: GPL-3.0-or-later
// Text and placement rules of IntelliSense.
#include "editing/IntelliSenseText.h"

#include <algorithm>
#include <cmath>

namespace IntelliSenseText {

QString GetPrevTag(const QString &line, int caretColumn, int *column)
{
    // The caret is clamped to the line, and the search starts one before it: for "ab<tag" with
    // caret 5, the "<" is at 2 and "<ta" is returned with column 2.
    const int caret = std::clamp(caretColumn, 0, int(line.size()));
    const int lt = caret > 0 ? int(line.lastIndexOf(u'<', caret - 1)) : -1;
    if (column)
        *column = lt;
    return lt < 0 ? QString() : line.mid(lt, caret - lt);
}

bool openingTyped(const IntelliEntry &entry, const QString &text, int caret)
{
    if (!entry.wrap || entry.open.isEmpty())
        return false;
    const int len = int(entry.open.size());
    // Fewer characters before the caret than the opening part has, or a caret past the text, means
    // it cannot have been typed.
    if (caret < len || caret > text.size())
        return false;
    return QStringView(text).mid(caret - len, len).compare(entry.open, Qt::CaseInsensitive) == 0;
}

Plan planInsert(const IntelliEntry &entry, int caretLine, int caretColumn, int findLen)
{
    Plan plan;
    plan.line = caretLine;
    plan.endCol = caretColumn;
    // A caret moved by the mouse meanwhile must not reach into the line before.
    plan.startCol = std::max(0, caretColumn - findLen);
    plan.wrap = entry.wrap;
    plan.open = entry.open;
    plan.close = entry.close;
    return plan;
}

QPoint listPosition(const QRect &caretGlobal, const QSize &listSize, const QRect &screen)
{
    int left = caretGlobal.left();
    // The list's top lies at least 25 pixels below the caret's top, or a full caret height when
    // that is more.
    int top = caretGlobal.top() + std::max(25, caretGlobal.height());
    // A list running past the right edge is shifted left (+1 because QRect::right is inclusive),
    // then kept from passing the left edge.
    if (left + listSize.width() > screen.right() + 1)
        left = screen.right() + 1 - listSize.width();
    left = std::max(left, screen.left());
    if (top + listSize.height() > screen.bottom() + 1)
        top = caretGlobal.top() - listSize.height();
    top = std::max(top, screen.top());
    return {left, top};
}

} // namespace IntelliSenseText
