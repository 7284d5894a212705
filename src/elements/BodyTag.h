// SPDX-License-Identifier: GPL-3.0-or-later
// The document's <BODY> tag: found, read into the body dialog's fields, and written back with
// only what the user changed, every other attribute kept as it stands.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

namespace BodyTag {

enum Field { Background, BgColor, Text, Link, VLink, ALink, TopMargin, LeftMargin, FieldCount };

// The attribute name of each field, in the order a new tag writes them.
QString AttributeName(Field field);

struct Fields {
    // Background holds a file path, the colours "#RRGGBB" (or any value not of that form, as
    // written), the margins their text.
    std::array<QString, FieldCount> values;
    bool operator==(const Fields &) const = default;
};

// One attribute of a tag: [start, end) runs from the blanks before the name to the end of the
// value (its closing quote included).
struct Attribute {
    qsizetype start = 0;
    qsizetype nameStart = 0;
    qsizetype end = 0;
    QString name;
    QString value;          // without quotes, "&quot;" read as a double quote
    bool hasValue = false;
};
// The attributes of a tag text that begins with "<" and its name.
QList<Attribute> Attributes(QStringView tag);

// The first <body tag of a document (the name compared without regard to case and as a whole
// word), up to its closing ">" outside quoted values; start -1 when there is none.
struct Location {
    qsizetype start = -1;
    qsizetype end = -1;     // after the ">"
    bool found() const { return start >= 0; }
};
Location Find(QStringView document);

// The fields of a tag; the background link as a path relative to docDir.
Fields Parse(QStringView tag, const QString &docDir);

// The tag with the fields of `now`: attributes whose field did not change stay byte for byte,
// changed ones get the new value in place (an emptied one is dropped), new ones follow the
// last attribute in field order. The background path becomes a link seen from docFile. An
// empty tag stands for "<BODY>".
QString Rewrite(const QString &tag, const Fields &old, const Fields &now, const QString &docFile);

// A colour as the boxes show it: six hexadecimal digits (with or without "#", blanks and
// quotes around) become "#" and the digits in upper case; anything else stays as written.
QString NormalizeColor(const QString &value);

} // namespace BodyTag
