// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the document information: sizes, download times, characters, title.
#pragma once

#include "documents/Document.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace DocInfo {

// The line speeds offered, in bits per second, in list order.
QStringList SpeedEntries();
// The speed of list entry index (bits per second); out-of-range indexes give the first entry.
int SpeedAt(int index);

// What the text in the editor amounts to when saved.
struct Counts {
    qint64 bytes = 0;        // bytes of the file the text saves to, in the document's encoding
    qint64 characters = 0;   // characters (code points) of the text
};
// One pass over the editor's UTF-8 bytes. A Windows-1252 document counts one byte per
// character, and a character reference ("&#8364;") for each character 1252 can't hold when
// charRefs is on; a UTF-8 document with BOM counts its three BOM bytes. With lineEnds set,
// saving writes every line break (CR LF, LF or a lone CR) as CR LF (true) or LF (false), and
// the bytes count them so.
enum class LineEnds { AsTyped, CRLF, LF };
Counts Measure(QByteArrayView utf8, const Document::Encoding &encoding, bool charRefs,
               LineEnds lineEnds = LineEnds::AsTyped);

// bytes / 1024, rounded to two decimals with halves up, in locale's number format without
// trailing zeros, and " kB": 1536 -> "1.5 kB", 1024 -> "1 kB".
QString SizeText(qint64 bytes, const QLocale &locale);

// Whole-number division rounded half to even, as the download times round.
qint64 RoundHalfEven(qint64 numerator, qint64 denominator);
// The time bytes take at bitsPerSecond: "0 Seconds", "1 Second", "50 Seconds", "1 Minute",
// "2 Hours"...
QString DownloadTime(qint64 bytes, qint64 bitsPerSecond);

// The text between the first "<title>" and the following "</title>" (any case), CR LF pairs
// removed and blanks trimmed, entities not yet converted; "" without both tags. Reads the
// UTF-8 bytes in place.
QString RawTitle(QByteArrayView utf8);

} // namespace DocInfo
