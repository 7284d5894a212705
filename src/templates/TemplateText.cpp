// SPDX-License-Identifier: GPL-3.0-or-later
// Templates: the text of a template file and the caret position kept in its trailer.
#include "templates/TemplateText.h"

namespace {

// The start of the line that ends at end (end excluded; end points after the line's text).
qsizetype lineStart(const QString &s, qsizetype end)
{
    qsizetype i = end;
    while (i > 0 && s[i - 1] != u'\n' && s[i - 1] != u'\r') --i;
    return i;
}

// The length of the line break that ends just before pos (CR LF, LF or CR), 0 when none.
qsizetype breakBefore(const QString &s, qsizetype pos)
{
    if (pos >= 2 && s[pos - 2] == u'\r' && s[pos - 1] == u'\n') return 2;
    if (pos >= 1 && (s[pos - 1] == u'\n' || s[pos - 1] == u'\r')) return 1;
    return 0;
}

// line is exactly key "=" digits (key in any case); the number goes to value.
bool keyLine(QStringView line, QStringView key, int *value)
{
    if (line.size() <= key.size() + 1 || !line.startsWith(key, Qt::CaseInsensitive)
        || line[key.size()] != u'=')
        return false;
    const QStringView digits = line.sliced(key.size() + 1);
    if (digits.size() > 9) return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return false;
    *value = digits.toInt();
    return true;
}

} // namespace

TemplateText TemplateText::parse(const QString &contents)
{
    TemplateText t;
    qsizetype end = contents.size();
    end -= breakBefore(contents, end);  // one line break after the last number is allowed
    const qsizetype selLineStart = lineStart(contents, end);
    int line = 0;
    int column = 0;
    if (!keyLine(QStringView(contents).sliced(selLineStart, end - selLineStart), u"SelLine",
                 &line)) {
        t.text = contents;
        return t;
    }
    const qsizetype b1 = breakBefore(contents, selLineStart);
    if (b1 == 0) {
        t.text = contents;
        return t;
    }
    const qsizetype colEnd = selLineStart - b1;
    const qsizetype colStart = lineStart(contents, colEnd);
    if (!keyLine(QStringView(contents).sliced(colStart, colEnd - colStart), u"SelCol", &column)) {
        t.text = contents;
        return t;
    }
    // The line break before "SelCol=" belongs to the trailer, not to the text.
    t.text = contents.first(colStart - breakBefore(contents, colStart));
    t.hasCaret = true;
    t.line = line;
    t.column = column;
    return t;
}

QString TemplateText::trailer(int line, int column)
{
    return QStringLiteral("\r\nSelCol=%1\r\nSelLine=%2").arg(column).arg(line);
}

QString TemplateText::previewText(const QString &contents)
{
    QString out;
    qsizetype pos = 0;
    while (pos < contents.size()) {
        qsizetype i = pos;
        while (i < contents.size() && contents[i] != u'\r' && contents[i] != u'\n') ++i;
        const QStringView line = QStringView(contents).sliced(pos, i - pos);
        if (line.contains(u"Cursorpos", Qt::CaseInsensitive)) break;
        out += line;
        out += u"\r\n";
        if (i < contents.size() && contents[i] == u'\r') {
            ++i;
            if (i < contents.size() && contents[i] == u'\n') ++i;
        } else if (i < contents.size()) {
            ++i;
        }
        pos = i;
    }
    return out;
}
