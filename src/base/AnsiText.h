// SPDX-License-Identifier: GPL-3.0-or-later
// Codes of the Windows-1252 code page and reading of our 8-bit data files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace AnsiText {

// The character of a Windows-1252 code (0-255). The five codes the code page leaves undefined
// map to the C1 control of the same number, as Windows does.
QChar charForCode(int code);

// The text of Windows-1252 bytes, one character per byte (see charForCode).
QString fromWindows1252(QByteArrayView bytes);

// The Windows-1252 bytes of text; false when a character has no code there.
bool toWindows1252(QStringView text, QByteArray *bytes);

// True and the text when the bytes are valid UTF-8; a BOM stays in the text. Stateless, so a
// sequence cut off at the end is invalid rather than held back for more input.
bool decodeUtf8(QByteArrayView bytes, QString *text);

// The file's text: UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), else Windows-1252,
// so files written by older versions on Windows still read.
QString decode(const QByteArray &bytes);

// The lines of a text; a line break is LF, CR LF or a lone CR, and a final line break does not
// start another line.
QStringList splitLines(const QString &text);

// True for a line that the list formats skip: "//" comments and lines of blanks only.
bool isSkippedListLine(const QString &line);

// The longest entry a list file holds. An entry is a tag, an entity or a one-line snippet;
// a longer line is damage, and a list showing it would stall the editor measuring it.
constexpr qsizetype MaxListEntry = 4096;
// True for a line longer than MaxListEntry: readers skip it and count it.
bool isOverlongListLine(const QString &line);
// The one message for the count lines of a list file skipped for their length.
QString overlongLinesMessage(const QString &path, int count);

// Blanks (not tabs) removed at both ends, as the list formats trim.
QString trimBlanks(const QString &text);

} // namespace AnsiText
