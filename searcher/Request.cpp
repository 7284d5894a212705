// SPDX-License-Identifier: GPL-3.0-or-later
// The search request pmfind reads: the settings-file text the editor writes for each search.
#include "Request.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace {

// Only ASCII A..Z are lowered; every other byte is kept as it is.
std::string lower(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Truth values as the settings store them: any non-zero number is true.
bool isTrue(std::string_view v)
{
    // from_chars takes neither leading blanks nor a "+", hence the trim. It reads the leading
    // digits only: "1" and "2x" are true, while "0", "yes" and "" are false.
    v = trimBlanks(v);
    long n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    return r.ec == std::errc() && n != 0;
}

} // namespace

bool Request::parse(std::string_view text, Request &out, std::string &error)
{
    // section + '\n' + key -> value; the first occurrence wins.
    std::map<std::string, std::string> values;
    std::string section;
    size_t lines = 0;
    size_t pos = 0;
    // A final line break adds no extra empty line, and lines counts the lines read.
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lines;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view head = trimBlanks(line);
        // Text after "]" is ignored. A "[" line without "]" is skipped and keeps the current
        // section.
        if (!head.empty() && head.front() == '[') {
            const size_t close = head.find(']');
            if (close != std::string_view::npos)
                section = lower(trimBlanks(head.substr(1, close - 1)));
            continue;
        }
        // Keys before any section header land in section "", which get never asks for.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        // A '\n' cannot occur inside a line, so "[Main] FindText=x" and "[main] findtext=y" both
        // give the key "main\nfindtext". Because emplace keeps the first, x wins.
        std::string key = section + '\n' + lower(trimBlanks(line.substr(0, eq)));
        values.emplace(std::move(key), std::string(line.substr(eq + 1)));
    }
    auto get = [&values](const char *sec, const std::string &key) -> const std::string * {
        const auto it = values.find(std::string(sec) + '\n' + key);
        return it == values.end() ? nullptr : &it->second;
    };
    auto list = [&](const char *sec, std::vector<std::string> &into) {
        const std::string *c = get(sec, "count");
        if (!c)
            return;
        const std::string_view cv = trimBlanks(*c);
        long n = 0;
        if (std::from_chars(cv.data(), cv.data() + cv.size(), n).ec != std::errc() || n <= 0)
            return;
        // Every entry needs its own line, so there can be no more entries than lines. A count of
        // 1000000000 in a 10-line text loops at most 10 times.
        n = std::min<long>(n, long(lines));
        for (long i = 1; i <= n; ++i) {
            const std::string *v = get(sec, std::to_string(i));
            if (!v)
                break;
            // An empty entry is skipped but does not end the list.
            if (!v->empty())
                into.push_back(*v);
        }
    };

    // Reset first, so absent keys keep the defaults, also when false is returned.
    out = Request();
    const std::string *find = get("main", "findtext");
    // The value is not trimmed: "findtext=" fails, but "findtext= " searches for one blank.
    if (!find || find->empty()) {
        error = "no search text (key findtext in section main)";
        return false;
    }
    out.findText = *find;
    if (const std::string *v = get("main", "matchcase"))
        out.matchCase = isTrue(*v);
    if (const std::string *v = get("main", "filefilter"))
        out.fileFilter = *v;
    if (const std::string *v = get("main", "idle"))
        out.idle = isTrue(*v);
    if (const std::string *v = get("main", "displines"))
        out.dispLines = isTrue(*v);
    if (const std::string *v = get("main", "regex"))
        out.regex = isTrue(*v);
    if (const std::string *v = get("main", "subfolders"))
        out.subfolders = isTrue(*v);
    list("files", out.files);
    list("dirs", out.dirs);
    return true;
}
