// SPDX-License-Identifier: GPL-3.0-or-later
// "Insert from File...": the dialog's texts and reading the chosen file as text.
#pragma once

#include <QString>

namespace InsertFromFile {

QString dialogTitle();      // "Insert File"
// The file types of the dialog, first entry preselected.
QString dialogFilter();

struct Result {
    bool ok = false;
    QString text;            // the whole file; empty for an empty file
    int errorNumber = 0;
    QString errorDescription;
};
// Reads the whole file: UTF-8 when valid (a BOM is dropped), else Windows-1252. Folders,
// unreadable files and files holding NUL bytes (not text) fail.
Result read(const QString &path);
// "Can't insert this file." with the error's number and description.
QString errorMessage(int number, const QString &description);

} // namespace InsertFromFile
