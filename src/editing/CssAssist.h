// SPDX-License-Identifier: GPL-3.0-or-later
// Style sheet completion: the property table (config/cssprops.txt) and what the caret is at
// in a style sheet, a style element or a style attribute.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace CssAssist {

struct Table {
    QStringList properties;                 // sorted
    QHash<QString, QStringList> keywords;   // property -> keyword values, in table order
};
// "name: keyword keyword ..." lines; "//" comments and blank lines are skipped.
Table Parse(const QString &text);
// The table of a file, read once per path.
const Table &Load(const QString &path);

enum class Kind { None, Property, Value };
struct Place {
    Kind kind = Kind::None;
    QString prefix;     // the part of the word typed so far
    QString property;   // Value: the property whose value is typed
};
// What css (the style sheet text up to the caret) is at: a property name after "{" or ";",
// a value after "name:", nothing in selectors, comments and strings. inDeclarations: the text
// is a style attribute's value, which holds declarations only.
Place At(QStringView css, bool inDeclarations = false);

// The style sheet text up to the caret in an HTML page when the caret is in a style element
// or a style attribute's value, with inDeclarations set for the attribute; none elsewhere.
// `before` is the page up to the caret.
struct Embedded {
    bool found = false;
    QString css;
    bool inDeclarations = false;
};
Embedded InHtml(QStringView before);

// The entries offered at a place: properties or the property's keywords that start with the
// prefix (any case), in table order; empty for an unknown property.
QStringList Offer(const Table &table, const Place &place);

} // namespace CssAssist
