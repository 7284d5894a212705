// SPDX-License-Identifier: GPL-3.0-or-later
// A byte-literal search: two rare bytes of the needle are tested 16 or 32 at a time, each hit
// is verified, with or without regard to letter case.
#include "Matcher.h"

#include <immintrin.h>

#include <cstring>

namespace {

// How common a byte is in web pages and program text (higher is more common). Used only to
// pick the positions whose bytes stop the scan least often.
int commonness(unsigned char c)
{
    static const char *const order = // most common first
        " etaoinsrhldcum<>\"/=pfgwyb.,-:\n\tv_k;1x0#2()&jz3q{}45'6789!?@[]%$*+|\\~^`";
    const char *hit = c ? std::strchr(order, c) : nullptr;
    if (hit)
        return 300 - int(hit - order);
    if (c >= 'A' && c <= 'Z')
        return 150 - (c - 'A');
    return c < 0x80 ? 100 : 50;
}

unsigned char otherCase(unsigned char c, unsigned char prev, bool windows1252)
{
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (windows1252) {
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            return c + 0x20;
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            return c - 0x20;
        switch (c) {
        case 0x8A: case 0x8C: case 0x8E: return c + 0x10;
        case 0x9A: case 0x9C: case 0x9E: return c - 0x10;
        case 0x9F: return 0xFF;
        case 0xFF: return 0x9F;
        default: return c;
        }
    }
    // UTF-8: À..Þ are C3 80..9E, à..þ are C3 A0..BE (× and ÷ have no other case).
    if (prev == 0xC3) {
        if (c >= 0x80 && c <= 0x9E && c != 0x97)
            return c + 0x20;
        if (c >= 0xA0 && c <= 0xBE && c != 0xB7)
            return c - 0x20;
    }
    return c;
}

} // namespace

Matcher::Matcher(const std::string &needle, bool matchCase, bool windows1252)
{
    unsigned char prev = 0;
    for (char ch : needle) {
        const auto c = static_cast<unsigned char>(ch);
        const unsigned char o = matchCase ? c : otherCase(c, prev, windows1252);
        m_lo.push_back(c);
        m_hi.push_back(o);
        if (o != c)
            m_exact = false;
        prev = c;
    }
    // The rarest position first, then the rarest other one (the same one for one byte).
    auto cost = [this](size_t i) { return commonness(m_lo[i]) + commonness(m_hi[i]); };
    for (size_t i = 1; i < m_lo.size(); ++i)
        if (cost(i) < cost(m_pos1))
            m_pos1 = i;
    m_pos2 = m_pos1;
    for (size_t i = 0; i < m_lo.size(); ++i)
        if (i != m_pos1 && (m_pos2 == m_pos1 || cost(i) < cost(m_pos2)))
            m_pos2 = i;
    __builtin_cpu_init();
    m_avx2 = __builtin_cpu_supports("avx2");
}

bool Matcher::verify(const char *at) const
{
    if (m_exact)
        return std::memcmp(at, m_lo.data(), m_lo.size()) == 0;
    for (size_t i = 0; i < m_lo.size(); ++i) {
        const auto c = static_cast<unsigned char>(at[i]);
        if (c != m_lo[i] && c != m_hi[i])
            return false;
    }
    return true;
}

const char *Matcher::findScalar(const char *from, const char *end) const
{
    const size_t n = m_lo.size();
    for (const char *p = from; p + n <= end; ++p) {
        const auto c = static_cast<unsigned char>(p[m_pos1]);
        if ((c == m_lo[m_pos1] || c == m_hi[m_pos1]) && verify(p))
            return p;
    }
    return nullptr;
}

const char *Matcher::findSse2(const char *from, const char *end) const
{
    const size_t n = m_lo.size();
    const __m128i a1 = _mm_set1_epi8(char(m_lo[m_pos1])), b1 = _mm_set1_epi8(char(m_hi[m_pos1]));
    const __m128i a2 = _mm_set1_epi8(char(m_lo[m_pos2])), b2 = _mm_set1_epi8(char(m_hi[m_pos2]));
    const char *p = from;
    // A block of 16 candidate starts needs 16 bytes at each tested position and the whole
    // needle after the last start.
    while (end - p >= std::ptrdiff_t(n + 15)) {
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + m_pos1));
        const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + m_pos2));
        const __m128i e1 = _mm_or_si128(_mm_cmpeq_epi8(v1, a1), _mm_cmpeq_epi8(v1, b1));
        const __m128i e2 = _mm_or_si128(_mm_cmpeq_epi8(v2, a2), _mm_cmpeq_epi8(v2, b2));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(e1, e2)));
        while (mask) {
            const char *at = p + __builtin_ctz(mask);
            if (verify(at))
                return at;
            mask &= mask - 1;
        }
        p += 16;
    }
    return findScalar(p, end);
}

__attribute__((target("avx2"))) const char *Matcher::findAvx2(const char *from,
                                                              const char *end) const
{
    const size_t n = m_lo.size();
    const __m256i a1 = _mm256_set1_epi8(char(m_lo[m_pos1]));
    const __m256i b1 = _mm256_set1_epi8(char(m_hi[m_pos1]));
    const __m256i a2 = _mm256_set1_epi8(char(m_lo[m_pos2]));
    const __m256i b2 = _mm256_set1_epi8(char(m_hi[m_pos2]));
    const char *p = from;
    while (end - p >= std::ptrdiff_t(n + 31)) {
        const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + m_pos1));
        const __m256i v2 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + m_pos2));
        const __m256i e1 = _mm256_or_si256(_mm256_cmpeq_epi8(v1, a1), _mm256_cmpeq_epi8(v1, b1));
        const __m256i e2 = _mm256_or_si256(_mm256_cmpeq_epi8(v2, a2), _mm256_cmpeq_epi8(v2, b2));
        unsigned mask = unsigned(_mm256_movemask_epi8(_mm256_and_si256(e1, e2)));
        while (mask) {
            const char *at = p + __builtin_ctz(mask);
            if (verify(at))
                return at;
            mask &= mask - 1;
        }
        p += 32;
    }
    return findSse2(p, end);
}

const char *Matcher::find(const char *from, const char *end) const
{
    if (m_lo.empty() || from >= end)
        return nullptr;
    return m_avx2 ? findAvx2(from, end) : findSse2(from, end);
}
