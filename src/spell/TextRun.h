// SPDX-License-Identifier: GPL-3.0-or-later
// A stretch of readable text as words are found in it, mapped back to the page's bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

namespace spell {

// The text a reader sees (references decoded, inline tags left out), in UTF-8, and where each
// part of it came from in the page. A literal piece is the source byte for byte; any other
// piece (a character reference, a CR LF read as one line break) stands for its whole source.
class TextRun {
public:
    struct Piece {
        int text = 0;          // start in text()
        int length = 0;        // bytes in text()
        int source = 0;        // start in the page
        int sourceLength = 0;
        bool literal = true;
    };

    const QByteArray &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear();
    // Appends a part of the page that reads as itself.
    void appendLiteral(QByteArrayView bytes, int source);
    // Appends decoded text whose source is page[source, source + raw.size()): character
    // references and line breaks the parser rewrote are matched up with the raw bytes.
    void appendDecoded(QByteArrayView decoded, QByteArrayView raw, int source);
    // Appends a word break that stands for nothing in the page (a block boundary).
    void appendBreak();

    // The page offsets of the text between [start, end) of text().
    int sourceStart(int start) const;
    int sourceEnd(int end) const;

private:
    void addPiece(int length, int source, int sourceLength, bool literal);
    const Piece &pieceAt(int textPos) const;

    QByteArray m_text;
    std::vector<Piece> m_pieces;
};

// A word found in a run: [start, end) in the run's text; word is what is checked (soft
// hyphens and zero-width characters left out).
struct RunWord {
    int start = 0;
    int end = 0;
    QByteArray word;
};

// Calls found for each word of the text that is worth a check: words with digits, URLs,
// e-mail addresses and names of files or hosts are passed over. A hyphenated word comes as a
// whole; parts() splits it.
void forEachWord(QByteArrayView text, const std::function<void(const RunWord &)> &found);
// The parts of a hyphenated word ("well-known" -> "well", "known"), positions kept.
std::vector<RunWord> hyphenParts(QByteArrayView text, const RunWord &word);

} // namespace spell
