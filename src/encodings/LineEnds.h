// SPDX-License-Identifier: GPL-3.0-or-later
// The line endings of a text: which kind it uses, and converting all of them to one kind.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace LineEnds {

// None: a text without a line break. Mixed: more than one kind.
enum class Kind { None, LF, CRLF, CR, Mixed };

struct Counts {
    qsizetype lf = 0;     // lone LF
    qsizetype crlf = 0;
    qsizetype cr = 0;     // lone CR
};

Counts count(QByteArrayView text);
Kind kindOf(const Counts &counts);
inline Kind detect(QByteArrayView text) { return kindOf(count(text)); }
// The kind most lines use (the first of LF, CRLF, CR on a tie); LF for a text without breaks.
// A mixed file's new lines take this one.
Kind mostUsed(const Counts &counts);
// "LF", "CR LF", "CR", "Mixed", "" for None.
QString displayName(Kind kind);
// The bytes of a line break of kind (LF, CRLF or CR).
QByteArrayView breakOf(Kind kind);
// text with every line break written as kind (LF, CRLF or CR).
QByteArray convert(QByteArrayView text, Kind kind);

} // namespace LineEnds
