// SPDX-License-Identifier: GPL-3.0-or-later
// Small text rules shared by the element builders: attribute values, caseless tag search and
// positions of the edit control.
#include "elements/ElementText.h"

#include "markup/mHTML.h"

#include <QStringList>

namespace ElementText {

QString AttrValue(const QString &value)
{
    // Text without a double quote is returned as it is; otherwise each quote is replaced, so a"b
    // becomes a&quot;b. No other character is changed, ampersands included.
    if (!value.contains(u'"'))
        return value;
    QString out = value;
    out.replace(u'"', QStringLiteral("&quot;"));
    return out;
}

QString Attr(const QString &name, const QString &value)
{
    return u' ' + name + QStringLiteral("=\"") + AttrValue(value) + u'"';
}

qsizetype FindCaseless(QStringView text, QStringView needle, qsizetype from)
{
    return text.indexOf(needle, from, Qt::CaseInsensitive);
}

LineCol LineColAt(QStringView text, qsizetype offset)
{
    LineCol at;
    qsizetype lineStart = 0;
    // The offset is clamped to the text's length, so an offset past the end gives the position
    // after the last character.
    const qsizetype end = qMin(offset, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < end && text[i + 1] == u'\n')
                ++i;
            else if (i + 1 == end && i + 1 < text.size() && text[i + 1] == u'\n')
                break;  // the offset lies between CR and LF: still the same line
            ++at.line;
            lineStart = i + 1;
        } else if (c == u'\n') {
            ++at.line;
            lineStart = i + 1;
        }
    }
    at.column = int(end - lineStart);
    return at;
}

QString VersionText(const QString &appVersion)
{
    QStringList parts = appVersion.split(u'.', Qt::SkipEmptyParts);
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    return parts.mid(0, 3).join(u'.');
}

QString ScriptStringValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        // Backslashes are escaped as well as single quotes, so a trailing backslash cannot escape
        // the closing quote. O'Neil becomes O\'Neil.
        if (c == u'\\' || c == u'\'')
            out += u'\\';
        out += c;
    }
    return AttrValue(out);
}

QString Converted(const QString &text, const EntityTable *entities)
{
    return entities ? mHTML::SC2HTM(text, true, *entities) : text;
}

} // namespace ElementText
