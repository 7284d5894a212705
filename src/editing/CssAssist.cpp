// SPDX-License-Identifier: GPL-3.0-or-later
// Style sheet completion: the property table (config/cssprops.txt) and what the caret is at
// in a style sheet, a style element or a style attribute.
#include "editing/CssAssist.h"

#include "base/AnsiText.h"

#include <QFile>
#include <QMutex>

#include <algorithm>
#include <map>

namespace CssAssist {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_';
}

// The text with comments and strings blanked (same length), so the delimiters found in it
// are real ones. A comment or string still open at the end marks the place as none.
QString blankComments(QStringView css, bool *open)
{
    QString out = css.toString();
    *open = false;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == u'/' && i + 1 < out.size() && out[i + 1] == u'*') {
            const qsizetype end = out.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? out.size() : end + 2;
            for (qsizetype k = i; k < stop; ++k)
                out[k] = u' ';
            if (end < 0)
                *open = true;
            i = stop - 1;
        } else if (out[i] == u'"' || out[i] == u'\'') {
            const qsizetype end = out.indexOf(out[i], i + 1);
            const qsizetype stop = end < 0 ? out.size() : end + 1;
            for (qsizetype k = i; k < stop; ++k)
                out[k] = u' ';
            if (end < 0)
                *open = true;
            i = stop - 1;
        }
    }
    return out;
}

} // namespace

Table Parse(const QString &text)
{
    Table t;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u"//"))
            continue;
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0)
            continue;
        const QString name = line.left(colon).trimmed().toString();
        t.properties.append(name);
        t.keywords.insert(name, line.mid(colon + 1).toString().split(u' ', Qt::SkipEmptyParts));
    }
    t.properties.sort();
    return t;
}

const Table &Load(const QString &path)
{
    static QMutex mutex;
    static std::map<QString, Table> tables;
    const QMutexLocker lock(&mutex);
    auto it = tables.find(path);
    if (it == tables.end()) {
        QFile f(path);
        Table t;
        if (f.open(QIODevice::ReadOnly))
            t = Parse(AnsiText::decode(f.read(1024 * 1024)));
        it = tables.emplace(path, std::move(t)).first;
    }
    return it->second;
}

Place At(QStringView css, bool inDeclarations)
{
    bool open = false;
    const QString text = blankComments(css, &open);
    if (open)
        return {};
    qsizetype start = text.size();
    while (start > 0 && isWordChar(text[start - 1]))
        --start;
    const QString prefix = text.mid(start);
    // The last delimiter before the word decides.
    qsizetype i = start;
    while (i > 0 && text[i - 1].isSpace())
        --i;
    const qsizetype brace = text.lastIndexOf(u'{', i - 1);
    const qsizetype closeBrace = text.lastIndexOf(u'}', i - 1);
    const bool inBlock = inDeclarations || (brace >= 0 && brace > closeBrace);
    if (!inBlock)
        return {};
    const QChar before = i > 0 ? text[i - 1] : QChar(u'{');
    if (before == u'{' || before == u';')
        return {Kind::Property, prefix, {}};
    // A value: the declaration's name is the word before the last ":" since the last ";".
    const qsizetype from = std::max({brace, text.lastIndexOf(u';', start - 1), qsizetype(-1)});
    const qsizetype colon = text.lastIndexOf(u':', start - 1);
    if (colon <= from)
        return {};
    const QString name = text.mid(from + 1, colon - from - 1).trimmed().toLower();
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isWordChar))
        return {};
    return {Kind::Value, prefix, name};
}

Embedded InHtml(QStringView before)
{
    // A style element whose start tag is complete and whose end tag is not yet typed.
    const qsizetype open = before.lastIndexOf(QLatin1String("<style"), -1, Qt::CaseInsensitive);
    if (open >= 0
        && open > before.lastIndexOf(QLatin1String("</style"), -1, Qt::CaseInsensitive)) {
        const qsizetype gt = before.indexOf(u'>', open);
        if (gt >= 0)
            return {true, before.mid(gt + 1).toString(), false};
    }
    // A style attribute of the tag the caret is in, its quote still open.
    const qsizetype lt = before.lastIndexOf(u'<');
    if (lt < 0 || before.indexOf(u'>', lt) >= 0)
        return {};
    const QStringView tag = before.mid(lt);
    for (const char *quote : {"style=\"", "style='"}) {
        const qsizetype at = tag.lastIndexOf(QLatin1String(quote), -1, Qt::CaseInsensitive);
        if (at < 0 || (at > 0 && !tag[at - 1].isSpace()))
            continue;
        const QStringView value = tag.mid(at + 7);
        if (!value.contains(QChar(quote[6])))
            return {true, value.toString(), true};
    }
    return {};
}

QStringList Offer(const Table &table, const Place &place)
{
    QStringList from;
    if (place.kind == Kind::Property)
        from = table.properties;
    else if (place.kind == Kind::Value)
        from = table.keywords.value(place.property);
    QStringList out;
    for (const QString &entry : std::as_const(from)) {
        if (entry.startsWith(place.prefix, Qt::CaseInsensitive) && entry != place.prefix)
            out.append(entry);
    }
    return out;
}

} // namespace CssAssist
