// SPDX-License-Identifier: GPL-3.0-or-later
// Codes of the Windows-1252 code page and reading of our 8-bit data files.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace AnsiText {

// The character of a Windows-1252 code (0-255). The five codes the code page leaves undefined
// map to the C1 control of the same number, as Windows does.
QChar charForCode(int code);

// The file's text: UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), else Windows-1252,
// so files written by older versions on Windows still read.
QString decode(const QByteArray &bytes);

// The lines of a text; a line break is LF, CR LF or a lone CR, and a final line break does not
// start another line.
QStringList splitLines(const QString &text);

// True for a line that the list formats skip: "//" comments and lines of blanks only.
bool isSkippedListLine(const QString &line);

// Blanks (not tabs) removed at both ends, as the list formats trim.
QString trimBlanks(const QString &text);

} // namespace AnsiText
