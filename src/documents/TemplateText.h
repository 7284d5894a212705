// SPDX-License-Identifier: GPL-3.0-or-later
// Templates: the text of a template file and the caret position kept in its trailer.
#pragma once

#include <QString>

// A template is its text followed by a line "SelCol=<column>" and a line "SelLine=<line>".
struct TemplateText {
    QString text;        // every line before the trailer, each ended by CR LF
    bool hasCaret = false;
    int line = 0;        // 0-based caret position
    int column = 0;
    // Set when a "SelCol" line is not followed by a "SelLine" line with a number.
    bool badTrailer = false;

    // Reads decoded file contents line by line (CR LF, LF or CR end a line) up to the first
    // line containing "SelCol" in any case.
    static TemplateText parse(const QString &contents);
    // The trailer that saving a template appends.
    static QString trailer(int line, int column);
};
