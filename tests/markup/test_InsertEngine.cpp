// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Einfuegen / EinfuegenOne: indentation, tag case, their order, the new range.
#include "PrintQString.h"
#include "markup/InsertEngine.h"

#include <gtest/gtest.h>

using namespace InsertEngine;

// Blanks go after each line break, and each break is counted, except a break at the very end of
// the text. Here "x\n" ends the text, so its break gets no blanks and the count is 2, not 3. With
// zero blanks the text is unchanged but the break is still counted.
TEST(InsertRules, IndentFollowsEveryLineBreakOnceAndCountsThem)
{
    QString t = "<UL>\r\n\r\nx\n";
    EXPECT_EQ(ApplyIndent(t, 2), 2);
    EXPECT_EQ(t, "<UL>\r\n  \r\n  x\n");
    QString none = "<B>";
    EXPECT_EQ(ApplyIndent(none, 4), 0);
    EXPECT_EQ(none, "<B>");
    QString zero = "a\r\nb";
    EXPECT_EQ(ApplyIndent(zero, 0), 1);
    EXPECT_EQ(zero, "a\r\nb");
}

// Only text starting with '<' is changed, and the return value says whether it was. In "<DL>\r\n
// <DT>" the first blank is in the indentation, so lowering stops at the second blank and "<DT>"
// stays upper case.
TEST(InsertRules, TagCaseLowersUpToTheCharacterAfterTheFirstBlank)
{
    struct Row { const char *name; QString in; QString out; bool applies; };
    const Row rows[] = {
        {"no blank lowers all", "<B>", "<b>", true},
        {"attribute stays", "<FONT size=\"+1\">", "<font size=\"+1\">", true},
        {"one more character", "<A HREF=\"X\">", "<a hREF=\"X\">", true},
        {"not a tag", "onClick=\"", "onClick=\"", false},
        {"blank of indentation counts", "<DL>\r\n  <DT>", "<dl>\r\n  <DT>", true},
    };
    for (const Row &r : rows) {
        QString t = r.in;
        EXPECT_EQ(ApplyTagCase(t), r.applies) << r.name;
        EXPECT_EQ(t, r.out) << r.name;
    }
}

TEST(InsertRules, EinfuegenSelectsTheTextAgainInsideTheTags)
{
    const SelRange sel{2, 5, 2, 9};
    const Insertion r = Einfuegen("<B>", "</B>", "word", sel, 0, true);
    EXPECT_EQ(r.text, "<b>word</b>");
    EXPECT_EQ(r.select, (SelRange{2, 8, 2, 12}));

    const Insertion empty = Einfuegen("<B>", "</B>", "", {0, 3, 0, 3}, 0, false);
    EXPECT_EQ(empty.text, "<B></B>");
    EXPECT_EQ(empty.select, (SelRange{0, 6, 0, 6}));

    // GetSel(true) gives start before end; a backwards range is taken the same way.
    EXPECT_EQ(Einfuegen("<B>", "</B>", "word", {2, 9, 2, 5}, 0, false).select,
              (SelRange{2, 8, 2, 12}));
}

// The open text's break moves the selection down one line, from 3 to 4. The columns stay those of
// the old start, 4 to 8, or 10 to 12 in the second case, not the column after the four blanks.
TEST(InsertRules, EinfuegenIndentsOpenAndCloseAndMovesDownAtTheOldColumn)
{
    const Insertion r = Einfuegen("<UL>\r\n", "\r\n</UL>", "item", {3, 4, 3, 8}, 4, false);
    EXPECT_EQ(r.text, "<UL>\r\n    item\r\n    </UL>");
    EXPECT_EQ(r.select, (SelRange{4, 4, 4, 8}));
    // Not after the indentation: the column of the old start, whatever it was.
    EXPECT_EQ(Einfuegen("<UL>\r\n", "\r\n</UL>", "ab", {3, 10, 3, 12}, 4, false).select,
              (SelRange{4, 10, 4, 12}));
}

// Einfuegen lowers after indenting. With indent 2 the first blank lies in the indentation, so
// "<DT>" keeps its case. With indent 0 there is no blank and all of it is lowered. EinfuegenOne
// lowers before indenting, so "<dt>" is lowered.
TEST(InsertRules, EinfuegenAppliesCaseAfterIndentEinfuegenOneBefore)
{
    const Insertion wrapped = Einfuegen("<DL>\r\n<DT>", "<DD>\r\n</DL>", "", {0, 0, 0, 0}, 2,
                                        true);
    EXPECT_EQ(wrapped.text, "<dl>\r\n  <DT><dd>\r\n  </dl>");
    const Insertion flat = Einfuegen("<DL>\r\n<DT>", "<DD>\r\n</DL>", "", {0, 0, 0, 0}, 0, true);
    EXPECT_EQ(flat.text, "<dl>\r\n<dt><dd>\r\n</dl>");

    const Insertion one = EinfuegenOne("<DL>\r\n<DT>", {0, 0, 0, 0}, 2, true);
    EXPECT_EQ(one.text, "<dl>\r\n  <dt>");
}

TEST(InsertRules, EinfuegenLeavesBothTextsWhenTheOpenTextIsNoTag)
{
    // The open text does not start with '<', so neither text changes, not even the "<B>" inside
    // the close text.
    const Insertion r = Einfuegen("onClick=\"", "\" X=\"<B>\"", "go()", {0, 0, 0, 4}, 0, true);
    EXPECT_EQ(r.text, "onClick=\"go()\" X=\"<B>\"");
}

TEST(InsertRules, EinfuegenOnePlacesTheCaretAfterTheTextOrLinesDown)
{
    const Insertion r = EinfuegenOne("<HR>", {1, 2, 3, 1}, 0, false);
    EXPECT_EQ(r.text, "<HR>");
    EXPECT_EQ(r.select, (SelRange{1, 6, 1, 6}));
    // A text ending in a line break puts the caret on the next line, 5 to 6, at the indentation's
    // column 2.
    const Insertion br = EinfuegenOne("<BR>\r\n", {5, 2, 5, 2}, 2, true);
    EXPECT_EQ(br.text, "<br>\r\n  ");
    EXPECT_EQ(br.select, (SelRange{6, 2, 6, 2}));
}

TEST(InsertRules, SelectionLengthCountsALineBreakAsTwo)
{
    // The selection stays on the start line and spans the text's length. It starts at 1 + 3 = 4
    // and ends at 4 + 6 = 10, because "ab\r\ncd" counts CR LF as two.
    const Insertion r = Einfuegen("<B>", "</B>", "ab\r\ncd", {0, 1, 1, 2}, 0, false);
    EXPECT_EQ(r.select, (SelRange{0, 4, 0, 10}));
}

// An entry is split only at its first run of four or more blanks. The open part is trimmed. The
// close part keeps any later run, so "x    </B>" stays whole.
TEST(InsertRules, PickerEntriesSplitAtTheFirstFourBlanks)
{
    struct Row { const char *name; QString entry; PickerEntry expected; };
    const Row rows[] = {
        {"pair", "<B>    </B>", {true, "<B>", "</B>"}},
        {"single", "&nbsp;", {false, "&nbsp;", ""}},
        {"three blanks are not a split", "<A>   </A>", {false, "<A>   </A>", ""}},
        {"only the first run splits", "<B>    x    </B>", {true, "<B>", "x    </B>"}},
        {"long run and edges trimmed", "  <I>      </I>  ", {true, "<I>", "</I>"}},
    };
    for (const Row &r : rows) {
        const PickerEntry e = SplitPickerEntry(r.entry);
        EXPECT_EQ(e.wrap, r.expected.wrap) << r.name;
        EXPECT_EQ(e.open, r.expected.open) << r.name;
        EXPECT_EQ(e.close, r.expected.close) << r.name;
    }
}

// The result is the count of leading blanks on the line holding the position. Position 5, inside
// that line's blanks, still gives 4. The end of the text gives the last line's 2, and position 0
// gives 0 for the first line.
TEST(InsertRules, CaretLineIndentLooksAtTheCaretsLineOnly)
{
    const QString doc = "a\r\n    <p>x\r\n  y";
    EXPECT_EQ(CaretLineIndent(doc, doc.indexOf('x')), 4);
    EXPECT_EQ(CaretLineIndent(doc, doc.size()), 2);
    EXPECT_EQ(CaretLineIndent(doc, 0), 0);
    EXPECT_EQ(CaretLineIndent(doc, 5), 4);   // inside the blanks
}
