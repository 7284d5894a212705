// SPDX-License-Identifier: GPL-3.0-or-later
// Templates: the text of a template file and the caret position kept in its trailer.
#pragma once

#include <QString>

// A template is its text followed by a line break, a line "SelCol=<column>" and a line
// "SelLine=<line>" (no line break after the last number).
struct TemplateText {
    QString text;        // the file's text before the trailer, line breaks as they are
    bool hasCaret = false;
    int line = 0;        // 0-based caret position
    int column = 0;

    // Splits decoded file contents into text and caret. Only two whole lines at the end,
    // "SelCol=<digits>" then "SelLine=<digits>" (key in any case, one line break allowed
    // after the last), make a trailer; anything else, a "SelCol" inside the text included,
    // is text, and a file without a trailer is taken whole.
    static TemplateText parse(const QString &contents);
    // The trailer that saving a template appends to the document's text, so that parse()
    // gives back that text exactly.
    static QString trailer(int line, int column);
    // The text a preview shows: every line before the first one containing "Cursorpos" (any
    // case), each followed by CR LF.
    static QString previewText(const QString &contents);
};
