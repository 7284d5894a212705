// SPDX-License-Identifier: GPL-3.0-or-later
// The result lines of "Find in files", stored compactly: UTF-8 text in large blocks and one
// index entry per line, so a million hits cost little more than their text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

class FindResults {
public:
    // Whole lines as the searcher writes them, already split: bytes holds the lines back to
    // back, each ended by '\n'; starts holds the offset of each line in bytes. Made away from
    // the window (on a reader thread) and taken over whole, without copying the text.
    struct Block {
        QByteArray bytes;
        std::vector<quint32> starts;
        qsizetype longest = 0;   // the longest line in bytes, without its break
    };

    // Text as the searcher writes it; a piece may end inside a line, which the next goes on.
    // Returns the number of lines added (an unfinished last line counts once it starts).
    qsizetype append(QStringView piece);
    // Takes over a block of whole lines (the text goes on after what is stored so far).
    qsizetype append(Block &&block);
    // Drops every line and gives the memory back.
    void clear();

    bool isEmpty() const { return lineCount() == 0; }
    // Finished lines, and the unfinished last one if any.
    qsizetype lineCount() const;
    QString line(qsizetype index) const;
    // Whether the last line still waits for its line break.
    bool endsInsideLine() const { return !m_tail.isEmpty(); }
    // The longest line so far, in UTF-8 bytes (a width for the view).
    qsizetype longestLine() const { return m_longest; }
    // The lines from first to last (inclusive), each ended by a line break except an
    // unfinished last line; all of them by default.
    QString text(qsizetype first = 0, qsizetype last = -1) const;

    // UTF-8 bytes of the text, line breaks included.
    qsizetype textBytes() const { return m_textBytes; }
    // Bytes this object holds for it: the blocks and the index.
    qsizetype storedBytes() const;

private:
    void appendBytes(const char *data, qsizetype size);
    void commit(const char *data, qsizetype size);
    QByteArrayView bytesOf(qsizetype index) const;

    static constexpr qsizetype BlockSize = qsizetype(1) << 20;
    // Finished lines, each with its '\n', back to back; a line never spans two blocks.
    std::vector<QByteArray> m_blocks;
    // Per finished line: its block (high 32 bits) and its offset in the block.
    std::vector<quint64> m_starts;
    QByteArray m_tail;   // the unfinished last line
    qsizetype m_textBytes = 0;
    qsizetype m_longest = 0;
};
