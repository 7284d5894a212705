// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding and encoding a document's bytes in any encoding, bytes that don't decode kept.
#pragma once

#include "encodings/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace TextCodec {

// A byte that does not decode in the document's encoding stands in the text as the
// private-use character U+10FD00 + byte, so it shows as a box and is written back as the
// same byte. Characters of this range typed by the user are written as those bytes too.
constexpr char32_t RawByteBase = 0x10FD00;
inline bool isRawByte(char32_t c) { return c >= RawByteBase && c <= RawByteBase + 0xFF; }

// The text of bytes in encoding (a BOM, when encoding.bom, is skipped). *clean (when given)
// tells whether every byte decoded; bytes that didn't are kept as raw-byte characters.
QString decode(QByteArrayView bytes, const TextEncoding &encoding, bool *clean = nullptr);
// The same, the text as UTF-8 (what the edit control holds). A valid UTF-8 file's bytes go
// through without a conversion.
QByteArray decodeToUtf8(QByteArrayView bytes, const TextEncoding &encoding,
                        bool *clean = nullptr);

// What to do with a character the encoding has no code for.
enum class Unmappable {
    Fail,       // encode() returns false
    CharRefs,   // written as a numeric character reference, "&#8364;"
};

// The bytes of text in encoding, a BOM first when encoding.bom; raw-byte characters become
// their bytes again. False (bytes undefined) when a character can't be written and
// unmappable is Fail.
bool encode(QStringView text, const TextEncoding &encoding, Unmappable unmappable,
            QByteArray *bytes);
// The same from UTF-8 text. UTF-8 documents are written without converting.
bool encodeUtf8(QByteArrayView utf8, const TextEncoding &encoding, Unmappable unmappable,
                QByteArray *bytes);
// The byte order mark of an encoding with a BOM ("" for one without).
QByteArray bomOf(const TextEncoding &encoding);

} // namespace TextCodec
