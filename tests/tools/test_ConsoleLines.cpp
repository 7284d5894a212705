// SPDX-License-Identifier: GPL-3.0-or-later
// What the console box shows of output pieces: lines cut at a length with one mark.
#include "tools/ConsoleLines.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Each case feeds its pieces in order to one ConsoleLines and expects the joined return values to
// equal shown, with '#' replaced by ConsoleLines::mark(); anyCut() must then be true only when
// shown holds a '#'.
struct Case {
    const char *name;
    QStringList pieces;
    QString shown;      // '#' stands for the mark
};

TEST(ConsoleLines, CutsEachLineOnceWhereverThePiecesEnd)
{
    const QList<Case> cases{
        {"short lines pass", {"ab\ncd", "e\n"}, "ab\ncde\n"},
        {"exactly the length", {"abcd\n"}, "abcd\n"},
        {"one over", {"abcde\n"}, "abcd#\n"},
        {"cut inside a piece, next line whole", {"abcdefg\nxy\n"}, "abcd#\nxy\n"},
        {"cut across pieces, one mark", {"ab", "cd", "ef", "gh", "\nz"}, "abcd#\nz"},
        {"the rest of a cut line is dropped", {"abcdef", "ghij", "kl\nm"}, "abcd#\nm"},
        {"empty pieces and lines", {"", "\n\n", ""}, "\n\n"},
        {"newline right at the cut", {"abcd", "\nabcde"}, "abcd\nabcd#"},
    };
    for (const Case &c : cases) {
        // A fresh object per case with length 4, so no open or cut line carries over. In "newline
        // right at the cut", "abcd" fills exactly 4 with no mark, the "\n" ends it, and "abcde" is
        // cut to "abcd" plus the mark.
        ConsoleLines lines(4);
        QString shown;
        for (const QString &piece : c.pieces)
            shown += lines.shown(piece);
        EXPECT_EQ(shown, QString(c.shown).replace(u'#', ConsoleLines::mark())) << c.name;
        EXPECT_EQ(lines.anyCut(), QString(c.shown).contains(u'#')) << c.name;
    }
}

TEST(ConsoleLines, ResetStartsALineAfresh)
{
    ConsoleLines lines(4);
    EXPECT_EQ(lines.shown(u"abcdef"), "abcd" + ConsoleLines::mark());
    // After the cut of "abcdef" the line is still open, so without reset() the following "abc"
    // would be dropped as the rest of a cut line.
    lines.reset();
    EXPECT_EQ(lines.shown(u"abc"), "abc");
}

} // namespace
