// SPDX-License-Identifier: GPL-3.0-or-later
// Templates: the text of a template file and the caret position kept in its trailer.
#include "documents/TemplateText.h"

namespace {

// The decimal number at the start of s (leading blanks skipped); false when none.
bool leadingNumber(QStringView s, int *value)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    qsizetype start = i;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
    const qsizetype digits = i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i;
    if (i == digits) return false;
    bool ok = false;
    *value = s.sliced(start, i - start).toInt(&ok);
    return ok;
}

// Next line of text from pos; pos moves past its line break. False at the end.
bool nextLine(const QString &text, qsizetype *pos, QStringView *line)
{
    if (*pos >= text.size()) return false;
    qsizetype i = *pos;
    while (i < text.size() && text[i] != u'\r' && text[i] != u'\n') ++i;
    *line = QStringView(text).sliced(*pos, i - *pos);
    if (i < text.size() && text[i] == u'\r') {
        ++i;
        if (i < text.size() && text[i] == u'\n') ++i;
    } else if (i < text.size()) {
        ++i;
    }
    *pos = i;
    return true;
}

} // namespace

TemplateText TemplateText::parse(const QString &contents)
{
    TemplateText t;
    t.text.reserve(contents.size() + contents.size() / 32);
    qsizetype pos = 0;
    QStringView line;
    while (nextLine(contents, &pos, &line)) {
        const qsizetype col = line.indexOf(u"SelCol", 0, Qt::CaseInsensitive);
        if (col < 0) {
            t.text += line;
            t.text += u"\r\n";
            continue;
        }
        t.hasCaret = true;
        if (!leadingNumber(line.sliced(qMin(line.size(), col + 7)), &t.column)) t.column = 0;
        QStringView next;
        qsizetype sel = -1;
        if (nextLine(contents, &pos, &next))
            sel = next.indexOf(u"SelLine", 0, Qt::CaseInsensitive);
        if (sel < 0 || !leadingNumber(next.sliced(qMin(next.size(), sel + 8)), &t.line)) {
            t.line = 0;
            t.badTrailer = true;
        }
        break;
    }
    return t;
}

QString TemplateText::trailer(int line, int column)
{
    return QStringLiteral("\r\nSelCol=%1\r\nSelLine=%2").arg(column).arg(line);
}
