// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding labels as web pages write them, mapped to encoding names and their converters.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace EncodingLabels {

// The encoding a label names ("latin1" -> "windows-1252", "Shift-JIS" -> "shift_jis",
// "ks_c_5601-1987" -> "euc-kr"), after the label table of the WHATWG Encoding Standard:
// blanks around the label are ignored and case does not matter. "" for a label no
// converter here can read (an unknown label, "replacement", "x-user-defined").
QByteArray nameOf(QByteArrayView label);
// The ICU converter of an encoding name ("shift_jis" -> "windows-31j"); nullptr when unknown.
const char *converterOf(QByteArrayView name);
// How the name is written in menus, the status bar and a page's <meta charset>: "UTF-8",
// "Shift_JIS", "EUC-KR", "windows-1252" as "Windows-1252" ...
QString displayName(QByteArrayView name);
// The encodings offered in menus, grouped by script, each a name nameOf() gives.
const QList<QByteArray> &offered();

} // namespace EncodingLabels
