// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a downloaded page: which encoding its bytes are in, and the decoded text.
#include "documents/PageText.h"

#include "encodings/EncodingSniffer.h"
#include "encodings/TextCodec.h"

namespace PageText {

QString Decode(const QByteArray &bytes, const QString &contentType, Document::Encoding *encoding,
               bool *clean)
{
    const EncodingSniffer::Result found = EncodingSniffer::sniff(bytes, contentType.toLatin1());
    if (encoding) *encoding = found.encoding;
    return TextCodec::decode(bytes, found.encoding, clean);
}

} // namespace PageText
