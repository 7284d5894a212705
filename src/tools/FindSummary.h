// SPDX-License-Identifier: GPL-3.0-or-later
// The closing line of a "Find in files" search: hits, files and time, counted from its output.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class FindSummary {
public:
    // One line of the searcher's output (UTF-8, without its break). Each line is one hit
    // "path: (line,column) …"; the hits of one file come together.
    void countLine(QByteArrayView line);
    qint64 hits() const { return m_hits; }
    qint64 files() const { return m_files; }
    // Files the searcher could not open or read.
    void setUnreadable(qint64 files) { m_unreadable = files; }
    // Takes the searcher's count of unreadable files out of its error output ("pmfind:
    // unreadable files: N" lines) and gives back the rest.
    QString takeUnreadable(const QString &errorOutput);
    // "1,234 hits in 56 files (0.42 s)"; "No hits (0.01 s)" when there were none; with
    // ", 3 files could not be read" before the time when some could not.
    QString text(qint64 milliseconds) const;

private:
    qint64 m_hits = 0;
    qint64 m_files = 0;
    qint64 m_unreadable = 0;
    QByteArray m_lastPath;
};
