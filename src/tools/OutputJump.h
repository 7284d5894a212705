// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the file and line that a line of tool output reports.
#pragma once

#include <QString>

struct JumpTarget {
    QString file;   // as written in the line; empty when the line names none
    int line = 0;   // counted from 1; 0 when the line reports nothing
    int column = 0; // counted from 1; 0 when not given

    bool isValid() const { return line > 0; }
};

namespace OutputJump {

// The place an output line reports. With a compiler filter (a text holding "%l", any case)
// the line must hold the filter's text before "%l" (any case) followed by the number, an
// optional blank between; the text before that prefix is the file. Without a filter, or when
// the filter does not match, the whole line is matched against the usual report forms:
//   path: (line,col) text      the search results
//   path:line:col: text        path:line: text
//   path(line,col) text        path(line) text
// The path may hold blanks, "(" and ": "; a line that matches none of them reports nothing.
JumpTarget parse(const QString &line, const QString &filter = QString());

} // namespace OutputJump
