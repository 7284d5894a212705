// SPDX-License-Identifier: GPL-3.0-or-later
// Value rules of the link and element builders: quoted attribute values and JavaScript
// string literals inside them.
#pragma once

#include <QString>

class EntityTable;

namespace LinkText {

// The CR LF that joins the lines of generated markup.
inline constexpr QLatin1StringView kCrLf{"\r\n"};

// A value as written between double quotes: a double quote becomes "&quot;".
QString AttrValue(const QString &value);
// A value inside a single-quoted JavaScript string that itself stands in a double-quoted
// attribute: "\" and "'" get a backslash, then the double quote becomes "&quot;".
QString ScriptStringValue(const QString &value);
// The user's text through the entity table with its exceptions when one is given (the
// document converts special characters), else unchanged.
QString Converted(const QString &text, const EntityTable *entities);

} // namespace LinkText
