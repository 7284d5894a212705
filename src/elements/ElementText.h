// SPDX-License-Identifier: GPL-3.0-or-later
// Small text rules shared by the element builders: attribute values, caseless tag search and
// positions of the edit control.
#pragma once

#include <QString>
#include <QStringView>

class EntityTable;

namespace ElementText {

// The CR LF that joins the lines of generated markup.
inline const QString kCrLf = QStringLiteral("\r\n");

// An attribute value as written between double quotes: a double quote becomes "&quot;".
QString AttrValue(const QString &value);
// ` name="value"` with the value through AttrValue.
QString Attr(const QString &name, const QString &value);
// A value inside a single-quoted JavaScript string that itself stands in a double-quoted
// attribute: "\" and "'" get a backslash, then the double quote becomes "&quot;".
QString ScriptStringValue(const QString &value);
// The user's text through the entity table with its exceptions when one is given (the
// document converts special characters), else unchanged.
QString Converted(const QString &text, const EntityTable *entities);

// Where needle first occurs in text from `from` on, compared without regard to case; -1 when
// it does not. Leaves every search setting of the edit control alone.
qsizetype FindCaseless(QStringView text, QStringView needle, qsizetype from = 0);

// Line and column (both from 0, columns in characters) of an offset into text, lines broken
// by CR LF, LF or CR as the edit control breaks them.
struct LineCol {
    int line = 0;
    int column = 0;
    bool operator==(const LineCol &) const = default;
};
LineCol LineColAt(QStringView text, qsizetype offset);

// "major.minor.revision" of an application version, missing parts as "0".
QString VersionText(const QString &appVersion);

} // namespace ElementText
