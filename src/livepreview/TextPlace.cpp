// SPDX-License-Identifier: GPL-3.0-or-later
// TextPlace: line and column against byte offsets in one pass over the text.
#include "livepreview/TextPlace.h"

#include <cstring>

namespace TextPlace {

namespace {

// The UTF-16 units of the UTF-8 sequence starting with lead.
int unitsOf(unsigned char lead)
{
    return lead >= 0xF0 ? 2 : 1;
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The offset where the line after the one starting at from begins, or -1 at the last line.
qsizetype nextLine(QByteArrayView utf8, qsizetype from)
{
    const char *data = utf8.data();
    const qsizetype size = utf8.size();
    if (from >= size)
        return -1;
    // Most text has no lone CR: memchr finds the line feed fast, the CR check stays local.
    const void *lf = std::memchr(data + from, '\n', size_t(size - from));
    const qsizetype end = lf ? static_cast<const char *>(lf) - data : size;
    if (const void *cr = std::memchr(data + from, '\r', size_t(end - from))) {
        const qsizetype at = static_cast<const char *>(cr) - data;
        return at + 1 < size && data[at + 1] == '\n' ? at + 2 : at + 1;
    }
    return lf ? end + 1 : -1;
}

} // namespace

int bytesForUnits(QByteArrayView utf8, int units)
{
    qsizetype i = 0;
    int seen = 0;
    while (i < utf8.size() && seen < units) {
        seen += unitsOf(static_cast<unsigned char>(utf8[i]));
        ++i;
        while (i < utf8.size() && isContinuation(static_cast<unsigned char>(utf8[i])))
            ++i;
    }
    return int(i);
}

int byteOffset(QByteArrayView utf8, int line, int column)
{
    qsizetype start = 0;
    for (int l = 0; l < line; ++l) {
        const qsizetype next = nextLine(utf8, start);
        if (next < 0)
            return int(utf8.size());
        start = next;
    }
    // The column counts within the line: its break ends it.
    const qsizetype next = nextLine(utf8, start);
    qsizetype end = next < 0 ? utf8.size() : next;
    while (end > start && (utf8[end - 1] == '\n' || utf8[end - 1] == '\r'))
        --end;
    return int(start) + bytesForUnits(utf8.sliced(start, end - start), column);
}

void lineColumn(QByteArrayView utf8, int offset, int *line, int *column)
{
    int l = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype next = nextLine(utf8, start);
        if (next < 0 || next > offset)
            break;
        start = next;
        ++l;
    }
    int units = 0;
    for (qsizetype i = start; i < offset && i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (!isContinuation(c))
            units += unitsOf(c);
    }
    *line = l;
    *column = units;
}

} // namespace TextPlace
