// SPDX-License-Identifier: GPL-3.0-or-later
// One search of "Find in files": the dialog's settings and the request file pmfind reads.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct FindRequest {
    // Section "FindInFiles" of the settings file.
    QString findWhat;
    QString fileFilter = QStringLiteral("*.*");
    bool matchCase = false;
    bool project = false;
    bool clear = false;
    bool dispLines = true;
    bool idle = true;
    bool regex = false;       // findWhat is a regular expression
    bool subfolders = true;   // the folders' subfolders are searched too

    static FindRequest load(const QString &iniFile);
    void save(const QString &iniFile) const;

    // The request file's text: sections "main", "files" (only when projectFiles is given)
    // and "dirs", in the settings-file format, values as they are (no cut, no trim). Paths
    // are written as file-name bytes; a path with a line break cannot be written and is left
    // out, as is a line break in the search text and everything after it.
    QByteArray requestText(const QStringList &dirs, const QStringList *projectFiles) const;
    // Replaces file with the request in one write. False with the reason in why on failure.
    bool writeRequest(const QString &file, const QStringList &dirs,
                      const QStringList *projectFiles, QString *why) const;
};
