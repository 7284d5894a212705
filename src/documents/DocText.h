// SPDX-License-Identifier: GPL-3.0-or-later
// Small text rules of document windows: title, indentation, inserted date and time, backups.
#pragma once

#include <QDateTime>
#include <QString>

namespace DocText {

// The text between the first "<title>" and the following "</title>" (any case), every CR LF
// pair removed, trimmed; entities are left as they are. "" when there is none.
QString RawTitle(const QString &html);
// Leading spaces of a line (a line of only spaces counts all of them; a tab stops counting).
int Indent(const QString &line);
// Formats moment by a date or time pattern of the settings: "dd" day, "mm" month (minutes
// right after an hour), "yy"/"yyyy" year, "hh" hour (24), "nn" minutes, "ss" seconds; the
// one-letter forms d, m, h, n, s drop the leading zero. Other characters stay as they are.
QString FormatDateTime(const QString &pattern, const QDateTime &moment);
// The backup name of a file: the whole name with ".bak" appended.
inline QString BackupName(const QString &file) { return file + QStringLiteral(".bak"); }

} // namespace DocText
