// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > Footnotes: numbered marks and footnotes that link to each other.
#pragma once

#include <QString>
#include <QStringList>

namespace Footnotes {

struct Style {
    QString open;
    QString close;
};

// The style list's captions and the style of an index (0 superscript, 1 subscript,
// 2 brackets); tag names in lower case with tagLcase.
QStringList StyleCaptions();
Style StyleOf(int index, bool tagLcase);

// The number the box shows for what was typed: "1" for anything not positive.
QString NormalizedNumber(const QString &typed);

// The mark in the text: named fn<N>, linking to the footnote fnref<N>.
QString Reference(int number, const Style &style, bool tagLcase);
// The footnote: named fnref<N>, linking back to the mark fn<N>, then a blank and the text.
QString Footnote(int number, const Style &style, bool tagLcase, const QString &text);

} // namespace Footnotes
