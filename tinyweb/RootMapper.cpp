// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the path of a request to a file inside the served folder, or refuses it.
#include "RootMapper.h"

#include <QFileInfo>
#include <QList>

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one segment; false when it holds an encoding error, NUL or a separator.
bool decodeSegment(const QByteArray &raw, QByteArray &out)
{
    out.clear();
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char c = raw.at(i);
        if (c == '%') {
            if (i + 2 >= raw.size()) return false;
            const int hi = hexValue(raw.at(i + 1));
            const int lo = hexValue(raw.at(i + 2));
            if (hi < 0 || lo < 0) return false;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        if (c == '\0' || c == '/' || c == '\\') return false;
        out.append(c);
    }
    return true;
}
} // namespace

RootMapper::RootMapper(const QString &root)
{
    const QFileInfo info(root);
    if (info.isDir()) m_root = info.canonicalFilePath();
}

bool RootMapper::inside(const QString &canonical) const
{
    if (canonical == m_root) return true;
    const QString prefix = m_root.endsWith(QLatin1Char('/')) ? m_root : m_root + QLatin1Char('/');
    return canonical.startsWith(prefix);
}

RootMapper::Target RootMapper::map(const QByteArray &rawPath) const
{
    Target t;
    if (!rawPath.startsWith('/')) {
        t.result = Forbidden;
        return t;
    }
    QString relative;
    const QList<QByteArray> segments = rawPath.mid(1).split('/');
    for (const QByteArray &raw : segments) {
        QByteArray seg;
        if (!decodeSegment(raw, seg) || seg == "." || seg == "..") {
            t.result = Forbidden;
            return t;
        }
        if (seg.isEmpty()) continue; // "//" and the trailing slash
        const QString name = QString::fromUtf8(seg);
        if (name.toUtf8() != seg) { // not valid UTF-8: no such name is served
            t.result = NotFound;
            return t;
        }
        relative += QLatin1Char('/') + name;
    }

    const QString candidate = (m_root == QLatin1String("/") ? QString() : m_root) + relative;
    QFileInfo info(candidate);
    if (!info.exists()) return t; // NotFound (a dangling link too)
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !inside(canonical)) {
        t.result = Forbidden;
        return t;
    }
    if (info.isDir()) {
        if (!rawPath.endsWith('/')) {
            // Relative links in the folder's index page need the trailing slash.
            t.result = Redirect;
            t.location = rawPath + '/';
            return t;
        }
        for (const char *index : {"index.html", "index.htm"}) {
            const QFileInfo page(canonical + QLatin1Char('/') + QLatin1String(index));
            if (!page.isFile()) continue;
            const QString pageCanonical = page.canonicalFilePath();
            if (!inside(pageCanonical)) {
                t.result = Forbidden;
                return t;
            }
            t.result = Found;
            t.file = pageCanonical;
            return t;
        }
        t.result = Forbidden; // no index page: folders are not listed
        return t;
    }
    if (!info.isFile()) { // devices, sockets, pipes
        t.result = Forbidden;
        return t;
    }
    t.result = Found;
    t.file = canonical;
    return t;
}
