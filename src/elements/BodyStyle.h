// SPDX-License-Identifier: GPL-3.0-or-later
// The document body dialog on an HTML5 page: its colours, background and margins as style rules.
#pragma once

#include "elements/BodyTag.h"

#include <QString>
#include <QStringView>

// An HTML5 page has no bgcolor, text, link, vlink, alink, background or margin attributes on
// its body: the dialog's fields live in one style element of the head, as the rules
// "body { background-image; background-color; color; margin-top; margin-left }" and
// "a:link", "a:visited", "a:active" { color }. The element is the first style element of the
// head that holds one of those rules; other rules and declarations in it are kept as written.
namespace BodyStyle {

// True when the page starts with "<!DOCTYPE html>" (no public identifier).
bool Html5Page(QStringView document);

// The fields as the page shows them: the body tag's attributes, then the rules of the style
// element over them. The background is a path relative to docDir, a margin its number when
// it is given in pixels.
BodyTag::Fields Parse(QStringView document, const QString &docDir);

// The page with the fields of `now`: the body tag loses the attributes the rules replace
// (everything else in it stays byte for byte), and the rules are set in the style element,
// or in a new one put on a line of its own before "</head>" (lower case when tagLcase). A
// rule left without declarations goes, and so does a style element left empty. The page
// comes back unchanged when now equals old.
QString Rewrite(QStringView document, const BodyTag::Fields &old, const BodyTag::Fields &now,
                const QString &docFile, bool tagLcase);

} // namespace BodyStyle
