// SPDX-License-Identifier: GPL-3.0-or-later
// The regular-expression search of pmfind: PCRE2 compiled once, matched with its JIT.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "RegexMatcher.h"

#include <pcre2.h>

RegexMatcher::RegexMatcher(const std::string &pattern, bool matchCase)
{
    // PCRE2_MATCH_INVALID_UTF lets subjects with bad UTF-8 be searched rather than rejected, and
    // PCRE2_MULTILINE makes "^" and "$" match at every line break.
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_MULTILINE;
    if (!matchCase)
        options |= PCRE2_CASELESS;
    int code = 0;
    PCRE2_SIZE offset = 0;
    m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                           &code, &offset, nullptr);
    if (!m_code) {
        PCRE2_UCHAR text[256];
        pcre2_get_error_message(code, text, sizeof text);
        // The message is copied out of the stack buffer. m_code stays null, so ok() reports false.
        m_error = reinterpret_cast<const char *>(text);
        m_error += " at offset " + std::to_string(offset);
        return;
    }
    // Without JIT (an unusual build) the interpreter gives the same matches, only slower.
    m_jit = pcre2_jit_compile(m_code, PCRE2_JIT_COMPLETE) == 0;
}

RegexMatcher::~RegexMatcher()
{
    pcre2_code_free(m_code);
}

RegexMatcher::Scratch::~Scratch()
{
    pcre2_match_data_free(data);
}

std::unique_ptr<RegexMatcher::Scratch> RegexMatcher::scratch() const
{
    auto s = std::make_unique<Scratch>();
    // The match data is sized from the compiled pattern, and matching writes into it, so each
    // thread needs its own Scratch.
    s->data = pcre2_match_data_create_from_pattern(m_code, nullptr);
    return s;
}

const char *RegexMatcher::find(const char *begin, const char *from, const char *end,
                               Scratch &s) const
{
    const auto subject = reinterpret_cast<PCRE2_SPTR>(begin);
    const PCRE2_SIZE length = PCRE2_SIZE(end - begin);
    PCRE2_SIZE start = PCRE2_SIZE(from - begin);
    // Using <= lets a match that starts at the very end of the subject still be tried.
    while (start <= length) {
        const int rc = m_jit ? pcre2_jit_match(m_code, subject, length, start, 0, s.data, nullptr)
                             : pcre2_match(m_code, subject, length, start, 0, s.data, nullptr);
        // No match and match errors both end the search with nullptr.
        if (rc < 0)
            return nullptr;
        const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(s.data);
        const char *at = begin + ovector[0];
        const char *matchEnd = begin + ovector[1];
        // A match across a line break is no line's match: look again from the next line.
        bool crosses = false;
        for (const char *c = at; c < matchEnd; ++c)
            if (*c == '\n') {
                crosses = true;
                // Example: a match over "a\nb" starting at offset 0, with the break at offset 1,
                // restarts the search at offset 2.
                start = PCRE2_SIZE(c - begin) + 1;
                break;
            }
        if (!crosses)
            return at;
    }
    return nullptr;
}
