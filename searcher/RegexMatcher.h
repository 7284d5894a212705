// SPDX-License-Identifier: GPL-3.0-or-later
// The regular-expression search of pmfind: PCRE2 compiled once, matched with its JIT.
#pragma once

#include <memory>
#include <string>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

class RegexMatcher {
public:
    // pattern in UTF-8 (Perl syntax). Invalid UTF-8 in the files is tolerated. Without
    // matchCase letters match either case. error gets PCRE2's message when the pattern is bad.
    RegexMatcher(const std::string &pattern, bool matchCase);
    ~RegexMatcher();
    RegexMatcher(const RegexMatcher &) = delete;
    RegexMatcher &operator=(const RegexMatcher &) = delete;

    bool ok() const { return m_code != nullptr; }
    const std::string &error() const { return m_error; }

    // Match data for one thread.
    struct Scratch {
        pcre2_real_match_data_8 *data = nullptr;
        ~Scratch();
    };
    std::unique_ptr<Scratch> scratch() const;

    // The first match that starts in [from, end) of the subject [begin, end), or nullptr.
    // A match never spans a line break: each line is its own subject as far as "^" and "$"
    // go (multiline mode), and "\n" in a pattern finds nothing across lines.
    const char *find(const char *begin, const char *from, const char *end, Scratch &s) const;

private:
    pcre2_real_code_8 *m_code = nullptr;
    bool m_jit = false;
    std::string m_error;
};
