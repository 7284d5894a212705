// SPDX-License-Identifier: GPL-3.0-or-later
// What the console box shows of a program's output: lines cut at a length, with a mark.
#pragma once

#include <QString>
#include <QStringView>

// A program may print a line of hundreds of megabytes; a text box lays out a line as a whole
// each time text is added to it. Fed the output piece by piece, ConsoleLines gives the part of
// each piece to show: every line up to shownLength characters, then the mark once, then
// nothing more of that line. The box so never holds a line it cannot lay out in a moment,
// and an append re-lays at most one line of bounded length.
class ConsoleLines {
public:
    static constexpr qsizetype DefaultShownLength = 4000;

    explicit ConsoleLines(qsizetype shownLength = DefaultShownLength)
        : m_shownLength(shownLength) {}

    // The text of piece to append to the box.
    QString shown(QStringView piece);
    // The box was emptied, or a new line begins there for another reason.
    void reset() { m_column = 0; m_cut = false; }
    // Whether any line has been cut since the last reset of the whole output.
    bool anyCut() const { return m_anyCut; }
    void clearAnyCut() { m_anyCut = false; }

    // What ends a cut line in the box.
    static QString mark();

private:
    qsizetype m_shownLength;
    qsizetype m_column = 0;     // characters of the current line shown so far
    bool m_cut = false;         // the current line was cut: the rest of it is dropped
    bool m_anyCut = false;
};
