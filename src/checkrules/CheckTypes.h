// SPDX-License-Identifier: GPL-3.0-or-later
// What the page checker reports: one finding with its place, weight, rule and message.
#pragma once

#include <QString>

#include <vector>

namespace pagecheck {

enum class Severity { Error, Warning, Info };

// "error", "warning", "info": the words of the command line's output and of the reports.
QString severityName(Severity severity);

struct Finding {
    int line = 1;       // from 1
    int column = 1;     // from 1, in characters (a tab is one)
    int offset = 0;     // byte offset in the page's UTF-8 text, for the editor's underline
    int length = 0;     // bytes to underline from offset (0: to the end of the word)
    Severity severity = Severity::Error;
    QString rule;       // the rule id ("img-alt")
    QString message;    // one sentence a person understands
    bool operator==(const Finding &) const = default;
};

using Findings = std::vector<Finding>;

} // namespace pagecheck
