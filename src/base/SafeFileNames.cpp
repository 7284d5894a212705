// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the file system holds them (bytes that are not UTF-8 kept), and stat().
#include "base/SafeFile.h"

#include <QFile>
#include <QUrl>

#include <sys/stat.h>

namespace SafeFile {

namespace {

// Length of the valid UTF-8 sequence at p (1..4), or 0 when the bytes there are not one.
int utf8Length(const unsigned char *p, qsizetype left)
{
    // The lead byte alone settles the answer for ASCII; any byte below 0x80 is a complete one-byte
    // sequence, so only bytes 0x80..0xFF can ever be found invalid.
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    int n = 0;
    char32_t min = 0, cp = 0;
    // The lead byte fixes the length n, the smallest code point that length may carry (min) and
    // the payload bits that start cp; continuation bytes and lone high bytes match no pattern and
    // return 0.
    if ((c & 0xE0) == 0xC0) n = 2, min = 0x80, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 3, min = 0x800, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 4, min = 0x10000, cp = c & 0x07;
    else return 0;
    // A sequence cut short by the end of the buffer is treated as invalid, so its lead byte gets
    // escaped and the scan goes on at the next byte.
    if (left < n) return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogates are rejected: C0 80 gives n = 2, min =
    // 0x80, cp = 0, and 0 < min returns 0.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool isEscapedByte(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

} // namespace

QString decodeName(const QByteArray &bytes)
{
    // Names that are valid throughout take QFile::decodeName unchanged; only names with a bad byte
    // take the byte-by-byte path below.
    if (QByteArrayView(bytes).isValidUtf8()) return QFile::decodeName(bytes);
    QString name;
    name.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const int n = utf8Length(p + i, size - i);
        if (n == 0) {
            // A byte b that starts no valid sequence becomes U+DC00 + b, which falls in
            // U+DC80..U+DCFF: byte 0xE9 becomes U+DCE9.
            name.append(QChar(char16_t(0xDC00 + p[i])));
            ++i;
        } else {
            name.append(QString::fromUtf8(reinterpret_cast<const char *>(p + i), n));
            i += n;
        }
    }
    return name;
}

QByteArray encodeName(const QString &name)
{
    bool escaped = false;
    for (QChar c : name) {
        // A single escape character is enough to need the byte-wise path; names without one take
        // QFile::encodeName.
        if (isEscapedByte(c.unicode())) {
            escaped = true;
            break;
        }
    }
    if (!escaped) return QFile::encodeName(name);
    QByteArray bytes;
    // Three bytes per UTF-16 unit is the most UTF-8 any single unit here needs.
    bytes.reserve(name.size() * 3);
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = name.at(i).unicode();
        // A surrogate pair is converted as one unit, so it yields one four-byte sequence rather
        // than two separate halves.
        if (QChar::isHighSurrogate(c) && i + 1 < size && name.at(i + 1).isLowSurrogate()) {
            bytes += QStringView(name).mid(i, 2).toUtf8();
            ++i;
        } else if (isEscapedByte(c)) {
            // The reverse of decodeName: U+DCE9 − 0xDC00 gives back byte 0xE9.
            bytes += char(c - 0xDC00);
        } else {
            bytes += QStringView(name).mid(i, 1).toUtf8();
        }
    }
    return bytes;
}

QString localFileOf(const QUrl &url)
{
    if (!url.isLocalFile()) return {};
    // A host ("file://server/share") stays in the name the way QUrl::toLocalFile writes it.
    if (!url.host().isEmpty()) return url.toLocalFile();
    // FullyEncoded keeps every %XX as written, so fromPercentEncoding yields the raw path bytes;
    // "%E9" becomes byte 0xE9, which decodeName keeps as U+DCE9 instead of U+FFFD.
    return decodeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

Info info(const QString &path)
{
    Info result;
    struct stat st {};
    // An empty path or a failed stat returns the default Info: exists false, size -1.
    if (path.isEmpty() || ::stat(encodeName(path).constData(), &st) != 0) return result;
    result.exists = true;
    result.isFile = S_ISREG(st.st_mode);
    result.isDir = S_ISDIR(st.st_mode);
    result.size = qint64(st.st_size);
    // Seconds and nanoseconds are combined into one count: tv_sec 2 with tv_nsec 5 gives
    // 2000000005.
    result.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    result.permissions = int(st.st_mode & 07777);
    return result;
}

bool exists(const QString &path) { return info(path).exists; }

} // namespace SafeFile
