// SPDX-License-Identifier: GPL-3.0-or-later
// The search request pmfind reads: the settings-file text the editor writes for each search.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Request {
    std::string findText;
    bool matchCase = false;
    std::string fileFilter;
    bool idle = false;
    bool dispLines = true;
    bool regex = false;      // findText is a regular expression (PCRE2 syntax)
    bool subfolders = true;  // the folders' subfolders are searched too
    std::vector<std::string> files; // single files to search (project members), in order
    std::vector<std::string> dirs;  // folders searched (with their subfolders), in order

    // Parses the request text. Sections and keys match without regard to case; a value is
    // everything after the first "=" up to the line end, uncut and untrimmed (a CR before
    // the LF is dropped). Counts are checked against the lines the text holds; a missing
    // numbered entry ends its list. Returns false with a message when no search text is given.
    static bool parse(std::string_view text, Request &out, std::string &error);
};
