// SPDX-License-Identifier: GPL-3.0-or-later
// What the console box shows of a program's output: lines cut at a length, with a mark.
#include "tools/ConsoleLines.h"

QString ConsoleLines::mark()
{
    return QStringLiteral(" \u2026 [line cut: Save Output keeps it whole]");
}

QString ConsoleLines::shown(QStringView piece)
{
    QString out;
    qsizetype from = 0;
    while (from < piece.size()) {
        const qsizetype end = piece.indexOf(u'\n', from);
        const qsizetype stop = end < 0 ? piece.size() : end;
        if (!m_cut) {
            const qsizetype room = m_shownLength - m_column;
            const qsizetype take = qMin(room, stop - from);
            if (out.isEmpty() && end < 0 && take == piece.size())
                out = piece.toString();         // the common case: one copy, no scanning
            else
                out += piece.mid(from, take);
            m_column += take;
            if (take < stop - from) {
                out += mark();
                m_cut = true;
                m_anyCut = true;
            }
        }
        if (end < 0)
            break;
        out += u'\n';
        m_column = 0;
        m_cut = false;
        from = end + 1;
    }
    return out;
}
