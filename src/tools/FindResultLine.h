// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a result line of the search ("path: (line,col) text") for the jump to its line.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace FindResultLine {

struct Target {
    QString path;
    int line = 0;   // counted from 1
    int column = 0; // counted from 1
    bool operator==(const Target &) const = default;
};

// The whole line is read by its pattern: the separator is ": (" followed by digits, ",",
// digits and ")" with a blank or the line end after it, from the line's third character on,
// so a path may hold "(" or ": ". When the line holds the pattern more than once (the shown
// text may hold it too), the first place whose path isFile accepts wins, else the first place.
// Nothing when the line holds no such place or its path is empty. The path's escapes (\n,
// \r, \t, \\, \xHH, which the searcher writes for control characters) are undone.
std::optional<Target> parse(const QString &line,
                            const std::function<bool(const QString &)> &isFile = {});

} // namespace FindResultLine
