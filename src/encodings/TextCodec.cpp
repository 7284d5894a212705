// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding and encoding a document's bytes in any encoding, bytes that don't decode kept.
#include "encodings/TextCodec.h"

#include "base/AnsiText.h"
#include "encodings/EncodingLabels.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>

#include <cstring>
#include <memory>

namespace TextCodec {

namespace {

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter open(const TextEncoding &encoding)
{
    const char *name = EncodingLabels::converterOf(encoding.name);
    if (!name) return {};
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open(name, &status));
    if (U_FAILURE(status)) return {};
    return c;
}

// ICU calls this for bytes it can't decode: each becomes its raw-byte character.
void keepRawBytes(const void *context, UConverterToUnicodeArgs *args, const char *codeUnits,
                  int32_t length, UConverterCallbackReason reason, UErrorCode *status)
{
    if (reason > UCNV_IRREGULAR) return;   // reset, close, clone
    *static_cast<bool *>(const_cast<void *>(context)) = false;
    UChar units[2 * 32];   // ICU hands at most 32 bytes at a time
    int32_t n = 0;
    for (int32_t i = 0; i < length && n + 2 <= int32_t(std::size(units)); ++i) {
        const char32_t c = RawByteBase + uchar(codeUnits[i]);
        units[n++] = U16_LEAD(c);
        units[n++] = U16_TRAIL(c);
    }
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, units, n, 0, status);
}

struct EncodeContext {
    bool charRefs = false;
};

// ICU calls this for characters the encoding has no code for: raw-byte characters become
// their byte, others a character reference when wanted; else the conversion stops.
void writeUnmappable(const void *context, UConverterFromUnicodeArgs *args, const UChar *,
                     int32_t, UChar32 codePoint, UConverterCallbackReason reason,
                     UErrorCode *status)
{
    if (reason > UCNV_IRREGULAR) return;
    const auto *ctx = static_cast<const EncodeContext *>(context);
    if (isRawByte(char32_t(codePoint))) {
        const char byte = char(codePoint - char32_t(RawByteBase));
        *status = U_ZERO_ERROR;
        ucnv_cbFromUWriteBytes(args, &byte, 1, 0, status);
        return;
    }
    if (ctx->charRefs && reason == UCNV_UNASSIGNED) {
        const QString ref = QStringLiteral("&#%1;").arg(quint32(codePoint));
        const UChar *source = reinterpret_cast<const UChar *>(ref.utf16());
        *status = U_ZERO_ERROR;
        ucnv_cbFromUWriteUChars(args, &source, source + ref.size(), 0, status);
    }
}

QString decodeIcu(QByteArrayView bytes, const TextEncoding &encoding, bool *clean)
{
    Converter c = open(encoding);
    if (!c) {
        // No converter: every byte kept as it is, so nothing is lost.
        *clean = bytes.isEmpty();
        QString out;
        out.reserve(bytes.size() * 2);
        for (char b : bytes) {
            const char32_t cp = RawByteBase + uchar(b);
            out.append(QChar(QChar::highSurrogate(cp))).append(QChar(QChar::lowSurrogate(cp)));
        }
        return out;
    }
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(c.get(), keepRawBytes, clean, nullptr, nullptr, &status);
    // A byte gives at most two UTF-16 units (a raw byte, or a character beyond the BMP).
    QString out(bytes.size() * 2 + 16, Qt::Uninitialized);
    UChar *target = reinterpret_cast<UChar *>(out.data());
    UChar *const begin = target;
    const char *source = bytes.data();
    ucnv_toUnicode(c.get(), &target, begin + out.size(), &source, bytes.data() + bytes.size(),
                   nullptr, true, &status);
    out.truncate(target - begin);
    if (U_FAILURE(status)) *clean = false;
    return out;
}

// The raw byte of the character at i (a surrogate pair), or -1.
int rawByteAt(QStringView text, qsizetype i)
{
    if (i + 1 >= text.size() || !text[i].isHighSurrogate() || !text[i + 1].isLowSurrogate())
        return -1;
    const char32_t c = QChar::surrogateToUcs4(text[i], text[i + 1]);
    return isRawByte(c) ? int(c - RawByteBase) : -1;
}

// Converts one run of text without raw bytes, appending to out.
bool convertRun(UConverter *c, QStringView run, QByteArray *out)
{
    qsizetype written = out->size();
    out->resize(written + run.size() * ucnv_getMaxCharSize(c) + 16);
    char *target = out->data() + written;
    const UChar *source = reinterpret_cast<const UChar *>(run.utf16());
    const UChar *const end = source + run.size();
    UErrorCode status = U_ZERO_ERROR;
    for (;;) {
        status = U_ZERO_ERROR;
        ucnv_fromUnicode(c, &target, out->data() + out->size(), &source, end, nullptr, true,
                         &status);
        if (status != U_BUFFER_OVERFLOW_ERROR) break;
        // Character references can outgrow the estimate: grow and go on where it stopped.
        written = target - out->data();
        out->resize(out->size() * 2);
        target = out->data() + written;
    }
    out->truncate(target - out->data());
    ucnv_resetFromUnicode(c);
    return U_SUCCESS(status);
}

bool encodeIcu(QStringView text, const TextEncoding &encoding, Unmappable unmappable,
               QByteArray *bytes)
{
    Converter c = open(encoding);
    if (!c) return false;
    EncodeContext ctx{unmappable == Unmappable::CharRefs};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(c.get(), writeUnmappable, &ctx, nullptr, nullptr, &status);
    QByteArray out = bomOf(encoding);
    out.reserve(text.size() * 2);
    // Raw bytes are written between runs as they are: some encodings (GB18030, UTF-16) have
    // a code for every character, private ones too, so the converter must not see them.
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int raw = rawByteAt(text, i);
        if (raw < 0) continue;
        if (!convertRun(c.get(), text.sliced(run, i - run), &out)) return false;
        out.append(char(raw));
        run = ++i + 1;
    }
    if (!convertRun(c.get(), text.sliced(run), &out)) return false;
    *bytes = out;
    return true;
}

// Raw-byte characters in UTF-8 are F4 8F B4..B7 xx; each goes back to its byte.
QByteArray restoreRawBytes(QByteArrayView utf8)
{
    const char *p = utf8.data();
    const char *const end = p + utf8.size();
    const char *hit = static_cast<const char *>(std::memchr(p, 0xF4, end - p));
    if (!hit) return utf8.toByteArray();
    QByteArray out;
    out.reserve(utf8.size());
    while (hit) {
        if (end - hit >= 4 && uchar(hit[1]) == 0x8F && (uchar(hit[2]) & 0xFC) == 0xB4) {
            out.append(p, hit - p);
            out.append(char(((uchar(hit[2]) & 0x03) << 6) | (uchar(hit[3]) & 0x3F)));
            p = hit + 4;
        } else {
            out.append(p, hit + 1 - p);
            p = hit + 1;
        }
        hit = static_cast<const char *>(std::memchr(p, 0xF4, end - p));
    }
    out.append(p, end - p);
    return out;
}

QByteArray bodyOf(QByteArrayView bytes, const TextEncoding &encoding)
{
    const QByteArray bom = bomOf(encoding);
    return bytes.startsWith(bom) ? bytes.sliced(bom.size()).toByteArray() : bytes.toByteArray();
}

bool hasRawBytes(QStringView text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QChar(QChar::highSurrogate(RawByteBase))
            && text[i + 1].isLowSurrogate()
            && isRawByte(QChar::surrogateToUcs4(text[i], text[i + 1])))
            return true;
    return false;
}

// Windows-1252 one character at a time, for a text the whole-text conversion refused.
bool encodeWindows1252(QStringView text, Unmappable unmappable, QByteArray *bytes)
{
    QByteArray out;
    out.reserve(text.size());
    QByteArray one;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        if (AnsiText::toWindows1252(QStringView(&c, 1), &one)) {
            out.append(one);
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        if (isRawByte(code)) out.append(char(code - RawByteBase));
        else if (unmappable == Unmappable::CharRefs)
            out.append("&#" + QByteArray::number(quint32(code)) + ';');
        else return false;
    }
    *bytes = out;
    return true;
}

} // namespace

QByteArray bomOf(const TextEncoding &encoding)
{
    if (!encoding.bom) return {};
    if (encoding.name == "utf-8") return QByteArray("\xEF\xBB\xBF", 3);
    if (encoding.name == "utf-16le") return QByteArray("\xFF\xFE", 2);
    if (encoding.name == "utf-16be") return QByteArray("\xFE\xFF", 2);
    return {};
}

QString decode(QByteArrayView bytes, const TextEncoding &encoding, bool *clean)
{
    bool ok = true;
    QString text;
    const QByteArray body = bodyOf(bytes, encoding);
    if (encoding.isWindows1252()) {
        // Every byte has a character here (the five unassigned ones their C1 control).
        text = AnsiText::fromWindows1252(body);
    } else if (encoding.isUtf8() && AnsiText::decodeUtf8(body, &text)) {
        // Valid UTF-8: Qt's decoder is the fast path.
    } else {
        text = decodeIcu(body, encoding, &ok);
    }
    if (clean) *clean = ok;
    return text;
}

QByteArray decodeToUtf8(QByteArrayView bytes, const TextEncoding &encoding, bool *clean)
{
    if (encoding.isUtf8()) {
        const QByteArrayView body = bytes.startsWith(bomOf(encoding))
                                        ? bytes.sliced(bomOf(encoding).size()) : bytes;
        if (body.isValidUtf8()) {
            if (clean) *clean = true;
            return body.toByteArray();
        }
    }
    return decode(bytes, encoding, clean).toUtf8();
}

bool encode(QStringView text, const TextEncoding &encoding, Unmappable unmappable,
            QByteArray *bytes)
{
    if (encoding.isUtf8() || encoding.isUtf16()) {
        // Unicode holds every character; only raw bytes need their own writing.
        if (encoding.isUtf8()) {
            *bytes = bomOf(encoding) + restoreRawBytes(text.toUtf8());
            return true;
        }
        if (!hasRawBytes(text)) {
            QByteArray out(text.size() * 2, Qt::Uninitialized);
            const bool le = encoding.name == "utf-16le";
            for (qsizetype i = 0; i < text.size(); ++i) {
                const char16_t u = text[i].unicode();
                out[2 * i + (le ? 0 : 1)] = char(u & 0xFF);
                out[2 * i + (le ? 1 : 0)] = char(u >> 8);
            }
            *bytes = bomOf(encoding) + out;
            return true;
        }
    }
    if (encoding.isWindows1252()) {
        if (AnsiText::toWindows1252(text, bytes)) return true;
        return encodeWindows1252(text, unmappable, bytes);
    }
    return encodeIcu(text, encoding, unmappable, bytes);
}

bool encodeUtf8(QByteArrayView utf8, const TextEncoding &encoding, Unmappable unmappable,
                QByteArray *bytes)
{
    if (encoding.isUtf8()) {
        *bytes = bomOf(encoding) + restoreRawBytes(utf8);
        return true;
    }
    return encode(QString::fromUtf8(utf8), encoding, unmappable, bytes);
}

} // namespace TextCodec
