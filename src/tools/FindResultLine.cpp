// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a result line of the search ("path: (line,col) text") for the jump to its line.
#include "tools/FindResultLine.h"

namespace FindResultLine {

namespace {

// The number of decimal digits at pos, read into value; 0 when there are none or too many.
qsizetype digitsAt(const QString &s, qsizetype pos, int *value)
{
    qsizetype n = 0;
    qint64 v = 0;
    while (pos + n < s.size()) {
        const char16_t c = s.at(pos + n).unicode();
        if (c < '0' || c > '9')
            break;
        v = v * 10 + (c - '0');
        if (++n > 9)
            return 0;
    }
    *value = int(v);
    return n;
}

// The searcher writes control characters and backslashes of a path as escapes (\n, \r,
// \t, \\, \xHH): the path as it is on disk.
QString unescapedPath(const QString &path)
{
    if (!path.contains(u'\\'))
        return path;
    QString out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (c != u'\\' || i + 1 >= path.size()) {
            out += c;
            continue;
        }
        const QChar next = path.at(++i);
        if (next == u'n') {
            out += u'\n';
        } else if (next == u'r') {
            out += u'\r';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u'x' && i + 2 < path.size()) {
            bool ok = false;
            const int code = path.mid(i + 1, 2).toInt(&ok, 16);
            out += ok ? QChar(code) : QChar(u'x');
            if (ok)
                i += 2;
        } else {
            out += next;        // "\\" and anything unknown: the character itself
        }
    }
    return out;
}

} // namespace

std::optional<Target> parse(const QString &line,
                            const std::function<bool(const QString &)> &isFile)
{
    std::optional<Target> first;
    for (qsizetype at = line.indexOf(QLatin1String(": ("), 2); at >= 0;
         at = line.indexOf(QLatin1String(": ("), at + 1)) {
        Target t;
        qsizetype pos = at + 3;
        const qsizetype n1 = digitsAt(line, pos, &t.line);
        if (n1 == 0 || pos + n1 >= line.size() || line.at(pos + n1) != QLatin1Char(','))
            continue;
        pos += n1 + 1;
        const qsizetype n2 = digitsAt(line, pos, &t.column);
        if (n2 == 0 || pos + n2 >= line.size() || line.at(pos + n2) != QLatin1Char(')'))
            continue;
        pos += n2 + 1;
        if (pos < line.size() && line.at(pos) != QLatin1Char(' '))
            continue;
        t.path = unescapedPath(line.left(at).trimmed());
        if (t.path.isEmpty() || t.line < 1)
            continue;
        if (!isFile || isFile(t.path))
            return t;
        if (!first)
            first = t;
    }
    return first;
}

} // namespace FindResultLine
