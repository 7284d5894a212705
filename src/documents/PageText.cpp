// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a downloaded page: which encoding its bytes are in, and the decoded text.
#include "documents/PageText.h"

#include "base/AnsiText.h"

#include <QStringDecoder>

namespace PageText {

namespace {

bool isCharsetChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || c == '-' || c == '_' || c == '.' || c == ':';
}

// The value after the first "charset" (any case) followed by "=", quotes and blanks skipped.
QByteArray charsetIn(const QByteArray &text)
{
    const QByteArray lower = text.toLower();
    qsizetype at = 0;
    while ((at = lower.indexOf("charset", at)) >= 0) {
        qsizetype i = at + 7;
        while (i < lower.size() && (lower[i] == ' ' || lower[i] == '\t')) ++i;
        if (i < lower.size() && lower[i] == '=') {
            ++i;
            while (i < lower.size() && (lower[i] == ' ' || lower[i] == '"' || lower[i] == '\''))
                ++i;
            const qsizetype start = i;
            while (i < lower.size() && isCharsetChar(lower[i])) ++i;
            if (i > start) return lower.mid(start, i - start);
        }
        at += 7;
    }
    return {};
}

bool isWindowsFamily(const QByteArray &charset)
{
    // Browsers read all of these as Windows-1252.
    static const char *names[] = {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1",
                                  "iso8859-1", "latin1", "l1", "us-ascii", "ascii",
                                  "iso_8859-1"};
    for (const char *name : names)
        if (charset == name) return true;
    return false;
}

} // namespace

QByteArray DeclaredCharset(const QByteArray &bytes, const QString &contentType)
{
    const QByteArray header = charsetIn(contentType.toLatin1());
    if (!header.isEmpty()) return header;
    return charsetIn(bytes.left(4096));
}

QString Decode(const QByteArray &bytes, const QString &contentType, Document::Encoding *encoding)
{
    Document::Encoding found = Document::Encoding::Utf8;
    QString text;
    const QByteArray charset = DeclaredCharset(bytes, contentType);
    if (bytes.startsWith("\xEF\xBB\xBF") || charset.isEmpty() || charset == "utf-8"
        || charset == "utf8") {
        // A BOM, UTF-8 or nothing declared: valid UTF-8, else Windows-1252.
        text = Document::decode(bytes, &found);
    } else if (isWindowsFamily(charset)) {
        // Every byte becomes one character, so the page saves back to the same bytes.
        text = AnsiText::fromWindows1252(bytes);
        found = Document::Encoding::Windows1252;
    } else {
        QStringDecoder declared(charset.constData());
        if (declared.isValid()) {
            text = declared.decode(bytes);
            found = Document::Encoding::Utf8;
            if (declared.hasError()) text = Document::decode(bytes, &found);
        } else {
            text = Document::decode(bytes, &found);
        }
    }
    if (encoding) *encoding = found;
    return text;
}

} // namespace PageText
