// SPDX-License-Identifier: GPL-3.0-or-later
// Which file names a search takes: "*.htm;*.html" style patterns, without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class FileFilter {
public:
    // Patterns are separated by ";" or ","; blanks around them are dropped. "*.*" and "*"
    // take every file (also names without a dot); an empty filter takes every file too.
    explicit FileFilter(std::string_view text);
    bool matches(const char *name) const;

private:
    std::vector<std::string> m_patterns;
    bool m_all = false;
};
