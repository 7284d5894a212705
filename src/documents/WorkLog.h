// SPDX-License-Identifier: GPL-3.0-or-later
// The work log: which file a closed document's record goes to, the record, the append.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace WorkLog {

// The keys of the section Log, with the program's defaults filled in by read().
struct Settings {
    bool enable = false;
    bool statBar = true;
    int option = 0;             // 0: one file for all documents; else one per document
    QString filename;           // the single log
    bool docFolder = false;     // a per-document log lies beside the document
    QString folder;             // else here
    QString prefix = QStringLiteral("pmlog_");
};
Settings read(const QString &iniFile, const QString &programDir);

struct Target {
    QString file;
    QString label;              // "File: " (single log) or "File:" (per document)
};
// The log file and label for a document: filename is its file ("" for a new document),
// caption its window caption. A file in the program folder goes to the profile folder when the
// program folder cannot be written (an installed program).
Target targetFor(const Settings &settings, const QString &filename, const QString &caption,
                 const QString &programDir, const QString &profileDir);

// One record, lines ending CR LF, UTF-8: the label and the name, then tab-indented start, end
// and work time (seconds as WorkTime::format shows them).
QByteArray record(const QString &label, const QString &name, const QDateTime &start,
                  const QDateTime &end, qint64 seconds);

// Appends bytes to file (created when missing) with one write() on a descriptor opened with
// O_APPEND: records of several windows or program instances never overwrite each other, and
// the existing log is never rewritten. False with errno and its text on failure.
bool append(const QString &file, const QByteArray &bytes, int *errorNumber,
            QString *errorText);

// "Can't write to Log-File." with the error number and description.
QString failureMessage(int errorNumber, const QString &errorText);

} // namespace WorkLog
