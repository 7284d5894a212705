// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values of style sheets: where they stand in a text, the colour they name, and the
// text that writes another colour in the same form.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A colour value is "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "rgb(...)", "rgba(...)" or one of
// the named colours of CSS, standing in the value of a declaration (after its ":"), so that
// selectors such as "#add" or ".red" and the names of properties are no colours.
namespace ColorValues {

struct Value {
    qsizetype start = 0;    // offset in the text searched
    qsizetype length = 0;
    QColor color;
    bool operator==(const Value &) const = default;
};

// The colour a value's text names (invalid when it names none).
QColor Parse(QStringView value);

// The values in declarations of a style sheet text starting at `from` (the text before it is
// read to know where the scan stands). A style attribute's value is a style sheet text too.
QList<Value> InCss(QStringView css, qsizetype from = 0);

// The values of an HTML text at or after `from`: those in style elements and in the values of
// style attributes, none in comments, scripts or the running text. A text that begins inside
// a style element (its first tag is "</style>") counts as style sheet up to there.
QList<Value> InHtml(QStringView html, qsizetype from = 0);

// The text that writes color in the form of the value `old`: "#rrggbb" for hexadecimal values
// (upper case when old was) and names, "rgb(r, g, b)" for rgb() values, with old's alpha kept
// for "rgba(...)" and the eight-digit form.
QString Written(QStringView old, const QColor &color);

} // namespace ColorValues
