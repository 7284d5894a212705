// SPDX-License-Identifier: GPL-3.0-or-later
// Between the edit control's places (line, column in UTF-16 units) and byte offsets in its text.
#pragma once

#include <QByteArrayView>

namespace TextPlace {

// Lines end at LF, CR LF or a CR alone, as in the edit control. Both run in one pass up to
// the place asked for.
// The byte offset of a line and column of the UTF-8 text (the end of the line or the text
// when the column or the line lies beyond it).
int byteOffset(QByteArrayView utf8, int line, int column);
// The line and column of a byte offset.
void lineColumn(QByteArrayView utf8, int offset, int *line, int *column);
// The byte length of the first units UTF-16 units of a UTF-8 text (all of it when shorter).
int bytesForUnits(QByteArrayView utf8, int units);

} // namespace TextPlace
