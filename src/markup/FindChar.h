// SPDX-License-Identifier: GPL-3.0-or-later
// A fast search for one UTF-16 code unit, inlined for the short distances between tags.
#pragma once

#include <QChar>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace FindChar {

// The first position of c in [b, e), or e. Eight code units at a time: the library search
// has a set-up cost per call that dominates when a tag comes every few dozen characters.
inline const QChar *find(const QChar *b, const QChar *e, char16_t c)
{
#if defined(__SSE2__)
    const __m128i needle = _mm_set1_epi16(static_cast<short>(c));
    while (e - b >= 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, needle));
        if (mask != 0)
            return b + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
        b += 8;
    }
#endif
    return std::find(b, e, QChar(c));
}

} // namespace FindChar
