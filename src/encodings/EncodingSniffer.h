// SPDX-License-Identifier: GPL-3.0-or-later
// Which encoding a file's bytes are in, found the way web browsers find it.
#pragma once

#include "encodings/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>

namespace EncodingSniffer {

// Where the encoding was found (Chosen: the user picked it over what the bytes say;
// FileStyle: the folder's .editorconfig named it).
enum class Source { Bom, Transport, XmlDeclaration, Meta, Utf8, Fallback, Chosen, FileStyle };

struct Result {
    TextEncoding encoding;
    Source source = Source::Utf8;
};

// How far into a file a declaration is looked for.
constexpr qsizetype HeadSize = 4096;

// In this order: a byte order mark; the charset of contentType (an HTTP Content-Type header,
// "" for a file); an XML declaration's encoding; a <meta charset> or a <meta http-equiv=
// "Content-Type"> in the first HeadSize bytes; UTF-8 when the bytes are valid UTF-8 (ASCII
// included); else fallback (an encoding name, windows-1252 when unknown). A declaration
// naming UTF-16 in bytes without a BOM means UTF-8, as the ASCII of the declaration shows.
// Declarations naming an encoding no converter reads are passed over.
Result sniff(QByteArrayView bytes, QByteArrayView contentType = {},
             QByteArrayView fallback = "windows-1252");

// A declaration of the encoding in a file's head: the encoding it names and where its label
// is written (offset and length in bytes), so that it can be changed.
struct Declaration {
    QByteArray name;   // "" when there is none
    qsizetype labelAt = -1;
    qsizetype labelLength = 0;
};
// The XML declaration's encoding, else the first <meta> that names one a converter reads.
Declaration declarationOf(QByteArrayView head);

// The encoding name a page's head declares in a <meta> element ("" when none does).
QByteArray metaCharset(QByteArrayView head);
// The encoding name of an XML declaration at the start ("" when none).
QByteArray xmlEncoding(QByteArrayView head);
// The encoding name of "charset=" in a Content-Type value ("" when none).
QByteArray contentTypeCharset(QByteArrayView value);

} // namespace EncodingSniffer
