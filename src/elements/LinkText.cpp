// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/LinkText.h"

#include "markup/mHTML.h"

namespace LinkText {

QString AttrValue(const QString &value)
{
    // Text without a double quote is returned as it is.
    if (!value.contains(u'"'))
        return value;
    QString out = value;
    out.replace(u'"', QStringLiteral("&quot;"));
    return out;
}

QString ScriptStringValue(const QString &value)
{
    // A backslash goes before each backslash and single quote, and then AttrValue runs, so a'b
    // becomes a\'b.
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\' || c == u'\'')
            out += u'\\';
        out += c;
    }
    return AttrValue(out);
}

QString Converted(const QString &text, const EntityTable *entities)
{
    // Without a table the text is returned unchanged; with one, mHTML::SC2HTM converts it.
    return entities ? mHTML::SC2HTM(text, true, *entities) : text;
}

} // namespace LinkText
