// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a downloaded page: which encoding its bytes are in, and the decoded text.
#pragma once

#include "documents/Document.h"

#include <QByteArray>
#include <QString>

namespace PageText {

// The charset the server or the page declares, lower case: the Content-Type header's
// "charset=", else the first "charset=" in the page's first 4 KB (<meta charset> and
// <meta http-equiv content="...; charset=...">). "" when neither says.
QByteArray DeclaredCharset(const QByteArray &bytes, const QString &contentType);

// Decodes a page: a BOM first, then the declared charset, then valid UTF-8, else
// Windows-1252. encoding is what the document saves in: UTF-8 (with BOM when the page had
// one), or Windows-1252 for a 1252/Latin-1/ASCII page whose bytes 1252 round-trips. A page in
// another declared charset is decoded with it and saves as UTF-8.
QString Decode(const QByteArray &bytes, const QString &contentType,
               Document::Encoding *encoding);

} // namespace PageText
