// SPDX-License-Identifier: GPL-3.0-or-later
// A byte-literal search: two rare bytes of the needle are tested 16 or 32 at a time, each hit
// is verified, with or without regard to letter case.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Matcher {
public:
    // needle is the search text as bytes. Without matchCase, ASCII letters and the letters of
    // Latin-1 (two-byte UTF-8 sequences after 0xC3, or single Windows-1252 bytes when
    // windows1252 is set) match either case.
    Matcher(const std::string &needle, bool matchCase, bool windows1252 = false);

    // The first match that starts in [from, end), or nullptr.
    const char *find(const char *from, const char *end) const;
    size_t size() const { return m_lo.size(); }

private:
    bool verify(const char *at) const;
    const char *findScalar(const char *from, const char *end) const;
    const char *findSse2(const char *from, const char *end) const;
    const char *findAvx2(const char *from, const char *end) const;

    // Per needle position the two bytes it accepts (equal when the byte has no other case).
    std::vector<unsigned char> m_lo, m_hi;
    bool m_exact = true; // every position has one byte: verify with memcmp
    size_t m_pos1 = 0, m_pos2 = 0; // the two rarest positions, tested together
    bool m_avx2 = false;
};
