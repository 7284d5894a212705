// SPDX-License-Identifier: GPL-3.0-or-later
// Byte offsets of a UTF-8 text to lines and columns and back.
#pragma once

#include <QByteArrayView>

#include <vector>

namespace html5 {

// Lines count from 1 and end at LF, CR LF or a lone CR; columns count from 1 in characters
// (code points; a tab is one). The index reads the text it was made from: keep that alive.
class LineIndex {
public:
    explicit LineIndex(QByteArrayView utf8);

    int line(int offset) const;
    int column(int offset) const;
    // The offset of a line and column; a column past the line's end gives the line's end,
    // a line past the last gives the text's end.
    int offsetOf(int line, int column) const;
    int lineCount() const { return int(m_starts.size()); }

private:
    int lineEnd(int index) const; // offset of the line break ending line index (0-based)

    QByteArrayView m_text;
    std::vector<int> m_starts; // offset of each line's first byte
};

} // namespace html5
