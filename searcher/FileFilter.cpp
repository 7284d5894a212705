// SPDX-License-Identifier: GPL-3.0-or-later
// Which file names a search takes: "*.htm;*.html" style patterns, without regard to case.
#include "FileFilter.h"

#include <fnmatch.h>

FileFilter::FileFilter(std::string_view text)
{
    size_t pos = 0;
    // Looping while pos <= size gives one last piece after a trailing separator or for empty text:
    // "*.htm;" yields "*.htm" and then "", and pos = size + 1 ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find_first_of(";,", pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view p = text.substr(pos, end - pos);
        while (!p.empty() && (p.front() == ' ' || p.front() == '\t'))
            p.remove_prefix(1);
        while (!p.empty() && (p.back() == ' ' || p.back() == '\t'))
            p.remove_suffix(1);
        // "*.*" sets m_all even next to other patterns, and matches then returns before testing
        // them.
        if (p == "*.*" || p == "*")
            m_all = true;
        else if (!p.empty())
            m_patterns.emplace_back(p);
        pos = end + 1;
    }
    // Text of only separators or blanks leaves no pattern, so it takes every file.
    if (m_patterns.empty())
        m_all = true;
}

bool FileFilter::matches(const char *name) const
{
    if (m_all)
        return true;
    for (const std::string &p : m_patterns)
        if (::fnmatch(p.c_str(), name, FNM_CASEFOLD) == 0)
            return true;
    return false;
}
