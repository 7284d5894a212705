// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a downloaded page: which encoding its bytes are in, and the decoded text.
#pragma once

#include "documents/Document.h"

#include <QByteArray>
#include <QString>

namespace PageText {

// Decodes a page as a browser does (EncodingSniffer): a BOM, the Content-Type header's
// charset, the page's own declaration, valid UTF-8, else Windows-1252. encoding is what the
// document saves in, so an unchanged page saves to the bytes it came in; bytes that don't
// decode are kept (clean, when given, tells whether there were any).
QString Decode(const QByteArray &bytes, const QString &contentType,
               Document::Encoding *encoding, bool *clean = nullptr);

} // namespace PageText
