// SPDX-License-Identifier: GPL-3.0-or-later
// Codes of the Windows-1252 code page and reading of our 8-bit data files.
#include "base/AnsiText.h"

#include <QStringDecoder>

#include <utility>

namespace AnsiText {

namespace {
// 0x80-0x9F; 0 marks the undefined codes.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
} // namespace

QChar charForCode(int code)
{
    // Only codes of 0x80-0x9F with a nonzero table entry take the table's character; e.g. 0x81,
    // left 0, falls through to U+0081.
    if (code >= 0x80 && code <= 0x9F && kHigh[code - 0x80] != 0)
        return QChar(kHigh[code - 0x80]);
    // Masking keeps only the low byte of an out-of-range code, e.g. 0x141 gives U+0041.
    return QChar(char16_t(code & 0xFF));
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = charForCode(static_cast<unsigned char>(bytes[i]));
    return text;
}

bool toWindows1252(QStringView text, QByteArray *bytes)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // ASCII and Latin-1 characters share their code; only the rest are searched among the 32
        // high codes.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            dst[i] = static_cast<char>(c);
            continue;
        }
        int found = -1;
        // Compares with charForCode rather than the table, so an undefined code's C1 control, e.g.
        // U+0081, maps back to byte 0x81.
        for (int k = 0; k < 32 && found < 0; ++k) {
            if (charForCode(0x80 + k) == QChar(c))
                found = k;
        }
        // On the first unmappable character *bytes is left untouched.
        if (found < 0)
            return false;
        dst[i] = static_cast<char>(0x80 + found);
    }
    *bytes = out;
    return true;
}

bool decodeUtf8(QByteArrayView bytes, QString *text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    // Any malformed sequence rejects the whole input, so decode falls back to Windows-1252 rather
    // than mixing in replacement characters.
    if (utf8.hasError())
        return false;
    *text = std::move(decoded);
    return true;
}

QString decode(const QByteArray &bytes)
{
    QString text;
    if (!decodeUtf8(bytes, &text))
        return fromWindows1252(bytes);
    // Only the UTF-8 path drops a leading BOM; Windows-1252 bytes never produce U+FEFF.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        // Example: "a\r\nb\n\nc" gives "a", "b", "" and "c"; the CR LF pair counts as one break.
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break forms a final line; empty text gives an empty list.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool isSkippedListLine(const QString &line)
{
    if (line.startsWith(QLatin1String("//")))
        return true;
    // An empty line passes this loop and counts as blank; a tab makes it a content line.
    for (QChar c : line) {
        if (c != u' ')
            return false;
    }
    return true;
}

bool isOverlongListLine(const QString &line)
{
    // A line of exactly MaxListEntry characters is still accepted.
    return line.size() > MaxListEntry;
}

QString overlongLinesMessage(const QString &path, int count)
{
    // Count 1 reads "a line ... it was", count 3 reads "3 lines ... they were".
    return QStringLiteral("The file '%1' has %2 longer than %3 characters; %4 skipped.")
        .arg(path, count == 1 ? QStringLiteral("a line") : QStringLiteral("%1 lines").arg(count))
        .arg(MaxListEntry)
        .arg(count == 1 ? QStringLiteral("it was") : QStringLiteral("they were"));
}

QString trimBlanks(const QString &text)
{
    qsizetype b = 0, e = text.size();
    // A line of only blanks meets in the middle and yields an empty string.
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b);
}

} // namespace AnsiText
