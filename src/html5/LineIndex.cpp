// SPDX-License-Identifier: GPL-3.0-or-later
// Byte offsets of a UTF-8 text to lines and columns and back.
#include "html5/LineIndex.h"

#include <algorithm>
#include <cstring>

namespace html5 {
namespace {
// A UTF-8 continuation byte has the form 10xxxxxx. Skipping these bytes makes each code point
// count once, whatever its length in bytes.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

LineIndex::LineIndex(QByteArrayView utf8) : m_text(utf8)
{
    m_starts.push_back(0);
    const char *data = utf8.data();
    const qsizetype size = utf8.size();
    if (size == 0)
        return;
    // Most texts end their lines with LF alone: memchr finds them far faster than a loop.
    if (!std::memchr(data, '\r', std::size_t(size))) {
        // Each LF found adds the offset just past it as a line start. A text that ends in LF
        // therefore gets an empty last line after it.
        for (const char *at = data, *end = data + size;
             (at = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at))));)
            m_starts.push_back(int(++at - data));
        return;
    }
    for (qsizetype i = 0; i < size; ++i) {
        const char c = utf8[i];
        if (c == '\r') {
            if (i + 1 < size && utf8[i + 1] == '\n') ++i;
            m_starts.push_back(int(i + 1));
        } else if (c == '\n') {
            m_starts.push_back(int(i + 1));
        }
    }
}

int LineIndex::line(int offset) const
{
    // upper_bound finds the first line start greater than offset, and its distance from begin is
    // the 1-based line. With starts {0, 4}, offset 3 gives 1 and offset 4 gives 2.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    return int(it - m_starts.begin());
}

int LineIndex::column(int offset) const
{
    offset = std::clamp(offset, 0, int(m_text.size()));
    // After the clamp, line(offset) is at least 1 because m_starts[0] is 0, so the index is never
    // negative.
    const int from = m_starts[std::size_t(line(offset) - 1)];
    int column = 1;
    for (int i = from; i < offset; ++i)
        if (!isContinuation(m_text[i])) ++column;
    return column;
}

int LineIndex::lineEnd(int index) const
{
    int end = index + 1 < int(m_starts.size()) ? m_starts[std::size_t(index) + 1]
                                               : int(m_text.size());
    const int start = m_starts[std::size_t(index)];
    // Only lines followed by another have break bytes to drop. The last line runs to the text's
    // end.
    if (end > start && index + 1 < int(m_starts.size())) {
        --end; // the LF or lone CR
        if (end > start && m_text[end] == '\n' && m_text[end - 1] == '\r') --end;
    }
    return end;
}

int LineIndex::offsetOf(int line, int column) const
{
    if (line < 1) return 0;
    if (line > int(m_starts.size())) return int(m_text.size());
    const int index = line - 1;
    const int end = lineEnd(index);
    int at = m_starts[std::size_t(index)];
    // Each step passes one code point and stops at the line's end, so a column past the end gives
    // the end.
    for (int c = 1; c < column && at < end; ++c) {
        ++at;
        while (at < end && isContinuation(m_text[at])) ++at;
    }
    return at;
}

} // namespace html5
