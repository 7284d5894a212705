// SPDX-License-Identifier: GPL-3.0-or-later
// Following links: the link word at a position, what it names, and where an anchor stands.
#include "documents/LinkRules.h"

#include "markup/ParseLinks.h"
#include "base/mDateien.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <algorithm>

namespace LinkRules {

// Decides which characters belong to a link word for wordAt; '<' is among them, so "<body" is
// taken as one word and resolve can recognise it.
bool isLinkChar(QChar c)
{
    if (c.isLetterOrNumber())
        return true;
    switch (c.unicode()) {
    case u'_': case u'@': case u'.': case u'/': case u'\\': case u':': case u'|': case u'%':
    case u'#': case u'<': case u'-': case u'~':
        return true;
    default:
        return false;
    }
}

namespace {

// Used only after wordAt has found a remote address: the word then runs on over characters such as
// '?', '=' and '&' until one of these.
bool endsRemoteAddress(QChar c)
{
    return c.isSpace() || c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'`';
}

} // namespace

QString wordAt(const QString &line, int column)
{
    // A column before the start or past the end is clamped, so a caret after the last character
    // still finds the word just before it.
    const qsizetype at = std::clamp<qsizetype>(column, 0, line.size());
    qsizetype start = at;
    while (start > 0 && isLinkChar(line.at(start - 1)))
        --start;
    qsizetype end = at;
    while (end < line.size() && isLinkChar(line.at(end)))
        ++end;
    if (end > start && mHTML::IsRemoteType(mHTML::URLType(line.mid(start, end - start)))) {
        while (end < line.size() && !endsRemoteAddress(line.at(end)))
            ++end;
    }
    return line.mid(start, end - start);
}

Link resolve(const QString &word, const QString &docFolder)
{
    if (word.isEmpty())
        return {};
    if (word.startsWith(u'#'))
        return {word, {}, mHTML::URLType(word)};
    // "<body" in any case stands for the top of the document and becomes the fixed link "<BODY>"
    // with no target and no type.
    if (word.compare(QLatin1String("<body"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("<BODY>"), {}, {}};
    const QString type = mHTML::URLType(word);
    if (mHTML::IsRemoteType(type))
        return {word, {}, type};
    QString file = word;
    QString target;
    // The fragment is cut before the query, so "a.html?x=1#top" gives target "#top" and file
    // "a.html".
    const qsizetype hash = file.indexOf(u'#');
    if (hash >= 0) {
        target = file.mid(hash);
        file.truncate(hash);
    }
    const qsizetype query = file.indexOf(u'?');
    if (query >= 0)
        file.truncate(query);
    QString path = mDateien::URL2File(file, docFolder);
    if (path.contains(u'%'))
        path = QUrl::fromPercentEncoding(path.toUtf8());
    // A file that is not there is still the link's target: following it says it is missing.
    const QFileInfo info(path);
    // Only an absolute path that is not a folder is kept; otherwise the link is empty but the
    // word's type is still returned.
    if (!path.startsWith(u'/') || info.isDir())
        return {{}, {}, type};
    return {path, target, type};
}

bool isColourValue(const QString &word)
{
    // Example: "#fff" and "#a0B1c2" pass; "#ffff" fails on its length, "#ggg" on its digits.
    if (!word.startsWith(u'#') || (word.size() != 4 && word.size() != 7))
        return false;
    for (qsizetype i = 1; i < word.size(); ++i) {
        const char16_t c = word.at(i).unicode();
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')
                         || (c >= u'A' && c <= u'F');
        if (!hex)
            return false;
    }
    return true;
}

bool isPicture(const QString &file, const QString &graphExt)
{
    const QString ext = mDateien::FileExtension(mDateien::ExtractFilename(file));
    if (ext.isEmpty())
        return false;
    // ".jpg.gif" splits into jpg and gif, with empty pieces dropped, and the extension is compared
    // with them trimmed and in any case.
    const QStringList known = graphExt.split(u'.', Qt::SkipEmptyParts);
    return known.contains(ext.trimmed(), Qt::CaseInsensitive);
}

QStringList graphicsCommand(const QString &commandLine, const QString &file)
{
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        return {};
    bool filled = false;
    // Starts at 1, so the program's own name is never filled: "viewer --open=%1" with a.png gives
    // viewer and --open=a.png, while "viewer -f" gives viewer, -f and a.png.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].contains(QLatin1String("%1"))) {
            parts[i].replace(QLatin1String("%1"), file);
            filled = true;
        }
    }
    if (!filled)
        parts.append(file);
    return parts;
}

qsizetype anchorPosition(const QString &text, const QString &name, qsizetype *length)
{
    QList<mHTML::FoundLink> found;
    // Name and id attributes land in one list; among those whose value equals name exactly, the
    // smallest offset wins, whichever kind it is.
    mHTML::ParseLinks(found, {}, text, QStringLiteral("NAME"));
    mHTML::ParseLinks(found, {}, text, QStringLiteral("ID"));
    const mHTML::FoundLink *best = nullptr;
    for (const mHTML::FoundLink &f : found) {
        if (f.address == name && (!best || f.offset < best->offset))
            best = &f;
    }
    if (!best)
        return -1;
    // From the attribute's name to the end of its value (and its closing quote).
    qsizetype end = text.indexOf(name, best->offset) + name.size();
    // One closing quote is stepped over, so the length covers it too.
    if (end < text.size() && (text.at(end) == u'"' || text.at(end) == u'\''))
        ++end;
    if (length)
        *length = end - best->offset;
    return best->offset;
}

void lineColumnOf(const QString &text, qsizetype offset, int *line, int *column)
{
    int l = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset && i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n'))) {
            ++l;
            lineStart = i + 1;
        }
    }
    *line = l;
    *column = int(offset - lineStart);
}

} // namespace LinkRules
