// SPDX-License-Identifier: GPL-3.0-or-later
// The error protocol: its text, its printed layout and the files it is written to.
#pragma once

#include "base/mError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ErrProtocol {

// Facts of the machine for the SYSTEMINFO lines.
struct SystemInfo {
    QString platform;   // "Linux"
    QString version;    // kernel major.minor
    QString build;      // kernel patch level, three spaces, kernel build text
    QString language;   // the user's language, named in itself
    QString syslang;    // the system's default language, or "unknown"
};
SystemInfo systemInfo();

// What one protocol reports.
struct Fields {
    QString errorNr;       // "5 (Invalid procedure call)"
    QString module;
    QString procedure;
    QString lastDllError;
    QString source;
    QString progInfo;
    QString date;
    QString time;
    SystemInfo system;
};

// The fields of an error reported by module/procedure now, on this machine.
Fields fieldsFor(const mError::ErrInfo &error, const QString &module, const QString &procedure,
                 const QString &progInfo, const QDateTime &when = QDateTime::currentDateTime());
QString errorNrText(const mError::ErrInfo &error);  // number, " (", description, ")"

// title + " (english) " + "  V. " + version ("1.0.0").
QString defaultProgInfo(const QString &title, const QString &version);
// The same for this program (application name and version).
QString defaultProgInfo();
// The comment line shown in the dialog.
QString commentLine();

// The protocol, lines separated by CR LF.
QString text(const Fields &fields);

// The printed lines: each line broken at spaces to at most width characters, a line that
// goes on continued on a new line indented by indent spaces.
QStringList printLines(const QString &protocol, int width = 73, int indent = 20);

// The file name base of the protocol files: the program file's name without extension.
QString exeBaseName();
// Appends protocol and CR LF to <base>.ept in programDir, or in profileDir when the program
// folder cannot be written. Returns the file written, "" when neither could be.
QString appendToLog(const QString &protocol, const QString &programDir,
                    const QString &profileDir, const QString &base = exeBaseName());
// Where "Save" puts <base>.err: programDir when it can be written, else profileDir.
QString savedPath(const QString &programDir, const QString &profileDir,
                  const QString &base = exeBaseName());
// Writes the protocol and CR LF to path, replacing it atomically. False on any failure
// (the old file is kept).
bool save(const QString &path, const QString &protocol);

} // namespace ErrProtocol
