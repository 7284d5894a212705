// SPDX-License-Identifier: GPL-3.0-or-later
// The closing line of a "Find in files" search: hits, files and time, counted from its output.
#include "tools/FindSummary.h"

#include <QLocale>
#include <QStringList>

void FindSummary::countLine(QByteArrayView line)
{
    // The path ends before ": (": a path holding that text itself only splits a file's hits
    // as the path goes, which the count of files then shows too high at worst.
    // The hits of one file come together, so most lines start with the path of the line
    // before: that is checked first (the path holds no ": (", and its end cannot start one
    // that ": (" after it finishes).
    const qsizetype known = m_lastPath.size();
    if (known > 0 && line.size() > known + 3 && line.startsWith(m_lastPath)
        && line.sliced(known).startsWith(QByteArrayView(": ("))) {
        ++m_hits;
        return;
    }
    const qsizetype end = line.indexOf(QByteArrayView(": ("));
    if (end < 0)
        return;
    ++m_hits;
    const QByteArrayView path = line.first(end);
    if (path != QByteArrayView(m_lastPath)) {
        ++m_files;
        m_lastPath = path.toByteArray();
    }
}

QString FindSummary::takeUnreadable(const QString &errorOutput)
{
    static const QString prefix = QStringLiteral("pmfind: unreadable files: ");
    QStringList rest;
    for (const QString &line : errorOutput.split(u'\n')) {
        bool ok = false;
        const qint64 n = line.startsWith(prefix) ? line.mid(prefix.size()).toLongLong(&ok) : 0;
        if (ok)
            m_unreadable += n;
        else
            rest.append(line);
    }
    return rest.join(u'\n');
}

QString FindSummary::text(qint64 milliseconds) const
{
    const QLocale c = QLocale::c();
    const QString time = QStringLiteral("(%1 s)").arg(double(milliseconds) / 1000.0, 0, 'f', 2);
    const QString unread = m_unreadable == 0 ? QString()
        : QStringLiteral(", %1 %2 not be read")
              .arg(c.toString(m_unreadable),
                   m_unreadable == 1 ? QStringLiteral("file could")
                                     : QStringLiteral("files could"));
    if (m_hits == 0)
        return QStringLiteral("No hits") + unread + u' ' + time;
    return QStringLiteral("%1 %2 in %3 %4%5 %6")
        .arg(c.toString(m_hits), m_hits == 1 ? QStringLiteral("hit") : QStringLiteral("hits"),
             c.toString(m_files), m_files == 1 ? QStringLiteral("file") : QStringLiteral("files"),
             unread, time);
}
