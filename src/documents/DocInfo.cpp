// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the document information: sizes, download times, characters, title.
#include "documents/DocInfo.h"

#include "encodings/TextCodec.h"

#include <cstring>

namespace DocInfo {

namespace {

constexpr int kSpeeds[] = {14400, 28800, 56600, 64000, 128000, 1500000, 1544000, 4000000};

bool isFollowByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters of a UTF-8 run: every byte that is not a follow byte starts one. Kept branch-free
// so the compiler can vectorise it; this loop is the whole cost on a big document.
qint64 countCharacters(const char *p, qsizetype n)
{
    qint64 follow = 0;
    for (qsizetype i = 0; i < n; ++i)
        follow += isFollowByte(p[i]);
    return n - follow;
}

struct Breaks {
    qint64 cr = 0, lf = 0, crlf = 0;
    qint64 count() const { return cr + lf - crlf; }
};

// CR and LF bytes and CR LF pairs, branch-free like countCharacters.
Breaks countBreaks(const char *p, qsizetype n)
{
    Breaks b;
    for (qsizetype i = 0; i < n; ++i) {
        b.cr += p[i] == '\r';
        b.lf += p[i] == '\n';
    }
    if (b.cr == 0 || b.lf == 0) return b;
    for (qsizetype i = 0; i + 1 < n; ++i)
        b.crlf += (p[i] == '\r') & (p[i + 1] == '\n');
    return b;
}

// Bytes a Windows-1252 file needs for utf8: one per character, a reference for each character
// outside 1252 when charRefs is on. Only the non-ASCII runs are decoded.
qint64 windows1252Bytes(QByteArrayView utf8, bool charRefs)
{
    const qsizetype n = utf8.size();
    qint64 bytes = 0;
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
        bytes += j - i;
        if (j >= n) break;
        qsizetype k = j;
        while (k < n && static_cast<unsigned char>(utf8[k]) >= 0x80) ++k;
        const QByteArrayView run = utf8.sliced(j, k - j);
        bytes += charRefs ? Document::toWindows1252WithCharRefs(QString::fromUtf8(run)).size()
                          : countCharacters(run.data(), run.size());
        i = k;
    }
    return bytes;
}

bool startsTag(const char *p, const char *end, const char *tag, qsizetype length)
{
    if (end - p < length) return false;
    for (qsizetype i = 0; i < length; ++i) {
        const char c = p[i];
        const char lower = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
        if (lower != tag[i]) return false;
    }
    return true;
}

// The first "tag" (lower case, starting with '<') at or after from; -1 when none.
qsizetype findTag(QByteArrayView text, qsizetype from, const char *tag)
{
    const qsizetype length = qsizetype(std::strlen(tag));
    const char *begin = text.data();
    const char *end = begin + text.size();
    const char *p = begin + from;
    while (p < end) {
        const void *hit = std::memchr(p, '<', size_t(end - p));
        if (!hit) return -1;
        p = static_cast<const char *>(hit);
        if (startsTag(p, end, tag, length)) return p - begin;
        ++p;
    }
    return -1;
}

QString plural(qint64 n, const char *unit)
{
    QString text = QString::number(n) + u' ' + QLatin1String(unit);
    if (n != 1) text += u's';
    return text;
}

} // namespace

QStringList SpeedEntries()
{
    QStringList entries;
    for (int speed : kSpeeds) entries << QString::number(speed);
    return entries;
}

int SpeedAt(int index)
{
    constexpr int count = int(sizeof kSpeeds / sizeof kSpeeds[0]);
    return kSpeeds[(index >= 0 && index < count) ? index : 0];
}

Counts Measure(QByteArrayView utf8, const Document::Encoding &encoding, bool charRefs,
               LineEnds lineEnds)
{
    Counts counts;
    counts.characters = countCharacters(utf8.data(), utf8.size());
    if (encoding.isUtf8()) {
        counts.bytes = utf8.size() + (encoding.bom ? 3 : 0);
    } else if (encoding.isWindows1252()) {
        counts.bytes = counts.characters == utf8.size() ? utf8.size()
                                                         : windows1252Bytes(utf8, charRefs);
    } else {
        // Other encodings: the bytes the text is written as.
        QByteArray bytes;
        if (!TextCodec::encodeUtf8(utf8, encoding,
                                   charRefs ? TextCodec::Unmappable::CharRefs
                                            : TextCodec::Unmappable::Fail, &bytes))
            TextCodec::encodeUtf8(utf8, encoding, TextCodec::Unmappable::CharRefs, &bytes);
        counts.bytes = bytes.size();
    }
    if (lineEnds != LineEnds::AsTyped) {
        const Breaks b = countBreaks(utf8.data(), utf8.size());
        counts.bytes += b.count() * (lineEnds == LineEnds::CRLF ? 2 : 1) - b.cr - b.lf;
    }
    return counts;
}

QString SizeText(qint64 bytes, const QLocale &locale)
{
    // Hundredths of a kB, halves rounded up: (bytes * 100 / 1024) + 1/2, floored.
    const qint64 hundredths = (bytes * 200 + 1024) / 2048;
    int decimals = 2;
    if (hundredths % 10 == 0) decimals = hundredths % 100 == 0 ? 0 : 1;
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(double(hundredths) / 100.0, 'f', decimals) + QStringLiteral(" kB");
}

qint64 RoundHalfEven(qint64 numerator, qint64 denominator)
{
    if (denominator <= 0) return 0;
    const qint64 whole = numerator / denominator;
    const qint64 rest = numerator % denominator;
    if (rest * 2 > denominator) return whole + 1;
    if (rest * 2 == denominator) return whole + (whole % 2);
    return whole;
}

QString DownloadTime(qint64 bytes, qint64 bitsPerSecond)
{
    const qint64 bytesPerSecond = RoundHalfEven(bitsPerSecond, 8);
    qint64 n = RoundHalfEven(bytes, bytesPerSecond);
    if (n < 60) return plural(n, "Second");
    n = RoundHalfEven(n, 60);
    if (n < 60) return plural(n, "Minute");
    n = RoundHalfEven(n, 60);
    return plural(n, "Hour");
}

QString RawTitle(QByteArrayView utf8)
{
    const qsizetype open = findTag(utf8, 0, "<title>");
    if (open < 0) return {};
    const qsizetype start = open + 7;
    const qsizetype close = findTag(utf8, start, "</title>");
    if (close < 0) return {};
    QString title = QString::fromUtf8(utf8.sliced(start, close - start));
    title.remove(QStringLiteral("\r\n"));
    return title.trimmed();
}

} // namespace DocInfo
