// SPDX-License-Identifier: GPL-3.0-or-later
// Expands markup abbreviations (ul>li*3, div.card#main, p{text}, lorem10, !) into HTML.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The syntax web authors type in most editors:
//   name#id.class[attr=value attr2="two words" flag]{text}*count
//   a>b child, a+b sibling, a^b climbs one level per "^", (a>b)+c groups, "$" numbers the
//   copies of a "*" (padded to the number of "$"; "$@-" counts down, "$@3" starts at 3),
//   lorem / loremN a text of N words, a missing name is the usual child of its parent (li in
//   ul, td in tr, option in select, span in inline elements, else div), and a few snippets:
//   "!" a page, input:email and the other input types, link:css, link:icon, script:src,
//   script:module, meta:utf, meta:vp, img:lazy, a:mail, btn.
// A single plain word expands only when it names an HTML element or snippet, so Tab after
// an ordinary word still indents.
namespace Abbreviation {

struct Options {
    bool lowerCase = true;          // element names in lower case, else upper case
    QString indentUnit = QStringLiteral("  ");
    QString newline = QStringLiteral("\n");
    QString baseIndent;             // put before every line after the first (the caret line's)
};

struct Expansion {
    QString text;
    // The empty places (attribute values, element contents) as offsets into text, in order.
    QList<qsizetype> stops;
};

// Where the abbreviation ending at the end of lineBefore (the caret line up to the caret)
// starts, or -1 when there is none (blank before the caret, or the caret inside a tag).
qsizetype Start(QStringView lineBefore);

// The expansion, or none when the abbreviation does not parse or names nothing known.
std::optional<Expansion> Expand(QStringView abbreviation, const Options &options = {});

} // namespace Abbreviation
