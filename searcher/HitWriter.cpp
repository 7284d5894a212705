// SPDX-License-Identifier: GPL-3.0-or-later
// Formats result lines and hands them to standard output in big blocks, shared by the workers.
#include "HitWriter.h"

#include <algorithm>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kLongLine = 300;  // longer lines show a window around the hit
constexpr size_t kBefore = 100;    // bytes of that window before the hit
constexpr size_t kBlock = 256 * 1024;
constexpr auto kInterval = std::chrono::milliseconds(100);

bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

constexpr size_t kInvalid = size_t(-1);

// The number of characters in [p, e) when the bytes are valid UTF-8 (no overlongs, no
// surrogates, at most U+10FFFF), else kInvalid.
size_t utf8Length(const unsigned char *p, const unsigned char *e)
{
    size_t chars = 0;
    while (p < e) {
        // Runs of ASCII eight bytes at a time.
        while (e - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            if (w & 0x8080808080808080ull)
                break;
            p += 8;
            chars += 8;
        }
        if (p >= e)
            break;
        const unsigned char c = *p;
        ++chars;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int n;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return kInvalid;
        }
        if (e - p <= n)
            return kInvalid;
        for (int i = 1; i <= n; ++i) {
            if (!isCont(p[i]))
                return kInvalid;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return kInvalid;
        p += n + 1;
    }
    return chars;
}

bool validUtf8(const unsigned char *p, const unsigned char *e)
{
    return utf8Length(p, e) != kInvalid;
}

void putUtf8(std::string &out, unsigned cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 0x80..0x9F; 0 where the code page leaves a hole.
const unsigned short kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void putText(std::string &out, const char *b, const char *e)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b);
    const auto *q = reinterpret_cast<const unsigned char *>(e);
    if (validUtf8(p, q)) {
        const size_t at = out.size();
        out.append(b, e);
        // Branch-free so that it runs on whole vectors.
        auto *d = reinterpret_cast<unsigned char *>(out.data() + at);
        const size_t n = size_t(e - b);
        for (size_t i = 0; i < n; ++i) {
            const unsigned char c = d[i];
            d[i] = (c < 0x20) | (c == 0x7F) ? ' ' : c;
        }
        return;
    }
    for (; p < q; ++p) {
        const unsigned char c = *p;
        if (c < 0x20 || c == 0x7F)
            out += ' ';
        else if (c < 0x80)
            out += char(c);
        else if (c < 0xA0)
            putUtf8(out, kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : 0xFFFD);
        else
            putUtf8(out, c);
    }
}

// The path as one piece of a line: control characters and the backslash (which starts an
// escape) are written as \n, \r, \t, \\ or \xHH. A name with a line break would otherwise
// read as a second result.
void putPath(std::string &out, std::string_view path)
{
    const auto plain = [](unsigned char c) { return c >= 0x20 && c != 0x7F && c != '\\'; };
    if (std::all_of(path.begin(), path.end(),
                    [&](char c) { return plain(static_cast<unsigned char>(c)); })) {
        out.append(path);
        return;
    }
    static const char hex[] = "0123456789ABCDEF";
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (plain(c)) {
            out += ch;
            continue;
        }
        out += '\\';
        switch (c) {
        case '\\': out += '\\'; break;
        case '\n': out += 'n'; break;
        case '\r': out += 'r'; break;
        case '\t': out += 't'; break;
        default:
            out += 'x';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

void putNumber(std::string &out, size_t n)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

} // namespace

void HitWriter::formatHit(std::string &out, std::string_view path, const char *lineStart,
                          const char *lineEnd, const char *hit, size_t lineNo, bool withText)
{
    const auto *ls = reinterpret_cast<const unsigned char *>(lineStart);
    const auto *h = reinterpret_cast<const unsigned char *>(hit);
    size_t col = utf8Length(ls, h);
    if (col == kInvalid)
        col = size_t(h - ls);
    putPath(out, path);
    out += ": (";
    putNumber(out, lineNo);
    out += ',';
    putNumber(out, col + 1);
    out += ')';
    if (withText) {
        const char *b = lineStart;
        const char *e = lineEnd;
        if (e > b && e[-1] == '\r')
            --e;
        while (b < hit && (*b == ' ' || *b == '\t'))
            ++b;
        if (size_t(e - b) > kLongLine) {
            if (size_t(hit - b) > kBefore)
                b = hit - kBefore;
            e = b + kLongLine < e ? b + kLongLine : e;
            while (b < hit && isCont(static_cast<unsigned char>(*b)))
                ++b;
            while (e > hit && e < lineEnd && isCont(static_cast<unsigned char>(*e)))
                --e;
        }
        out += ' ';
        putText(out, b, e);
    }
    out += '\n';
}

void HitWriter::add(const std::string &lines)
{
    // Files without hits still let waiting lines out once their time has come.
    if (lines.empty() && !m_pending.load(std::memory_order_relaxed))
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_buf += lines;
    m_pending.store(!m_buf.empty(), std::memory_order_relaxed);
    if (m_buf.size() >= kBlock || std::chrono::steady_clock::now() - m_last >= kInterval)
        writeLocked();
}

void HitWriter::flush()
{
    std::lock_guard<std::mutex> guard(m_lock);
    writeLocked();
}

void HitWriter::writeLocked()
{
    size_t done = 0;
    while (m_ok && done < m_buf.size()) {
        const ssize_t n = ::write(m_fd, m_buf.data() + done, m_buf.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            m_ok = false;
        else
            done += size_t(n);
    }
    m_buf.clear();
    m_pending.store(false, std::memory_order_relaxed);
    m_last = std::chrono::steady_clock::now();
}
