// SPDX-License-Identifier: GPL-3.0-or-later
// "Insert from File...": the dialog's texts and reading the chosen file as text.
#include "editing/InsertFromFile.h"

#include "base/AnsiText.h"
#include "base/ErrorText.h"
#include "base/SafeFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace InsertFromFile {

QString dialogTitle()
{
    return QStringLiteral("Insert File");
}

QString dialogFilter()
{
    return QStringLiteral("HTML Files (*.htm *.html);;Textfiles (*.txt);;Java Files (*.java);;"
                          "Style Sheets (*.css);;All Files (*)");
}

Result read(const QString &path)
{
    Result r;
    if (QFileInfo(path).isDir()) {
        r.errorNumber = EISDIR;
        r.errorDescription = QString::fromLocal8Bit(std::strerror(EISDIR));
        return r;
    }
    // Regular files only, within the size bound: a pipe or a device is refused, not read.
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(path, &bytes, &error)) {
        r.errorNumber = error.number;
        r.errorDescription = error.description;
        return r;
    }
    if (bytes.contains('\0')) {
        // A picture or program would fill the page with garbage.
        r.errorNumber = EINVAL;
        r.errorDescription = QStringLiteral("The file is not a text file.");
        return r;
    }
    r.ok = true;
    r.text = AnsiText::decode(bytes);
    return r;
}

QString errorMessage(int number, const QString &description)
{
    return ErrorText::message(QStringLiteral("Can't insert this file."), description, number);
}

} // namespace InsertFromFile
