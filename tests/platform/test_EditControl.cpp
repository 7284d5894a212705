// SPDX-License-Identifier: GPL-3.0-or-later
// The edit control on the real QScintilla widget, offscreen.
#include "platform/EditControl.h"

#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using R = EditControl::Range;

// Keys and mouse events go to the focus proxy, the inner view that holds focus, not to the
// EditControl wrapper.
QWidget *keyTarget(EditControl &edit)
{
    return edit.focusProxy();
}

// Sets the text, selects a range and runs one command.
struct CommandCase {
    const char *name;
    const char *text;
    // A Range holds start line, start column, end line and end column. Columns count QString
    // (UTF-16) units.
    R selection;
    int command;
    const char *expectedText;
    R expectedSelection;
};

// Each row sets text and selection, runs one command number and compares the text and selection
// that result.
class EditCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(EditCommand, ChangesTextAndSelection)
{
    const CommandCase &c = GetParam();
    EditControl edit;
    // Tab size 2 with expanded tabs makes indenting insert two spaces, as Indent163 expects.
    edit.setTabSize(2);
    edit.setExpandTabs(true);
    edit.setText(QString::fromUtf8(c.text));
    edit.SetSel(c.selection);
    // ExecuteCmd returns true for a command number it knows.
    ASSERT_TRUE(edit.ExecuteCmd(c.command));
    EXPECT_EQ(edit.Text(), QString::fromUtf8(c.expectedText));
    EXPECT_EQ(edit.GetSel(), c.expectedSelection);
}

// Worked rows: in DeleteBack159, "€" is one unit, so a caret at column 3 stands after it, and
// deleting back leaves "abc" with the caret at 2. IndentStopsAtLineStart shows that a selection
// ending at column 0 leaves that line alone. Outdent127 with tab size 2 takes five spaces to four
// and " b" to "b", moving the end column from 2 to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, EditCommand,
    ::testing::Values(
        CommandCase{"UpperCase125", "abc def", {0, 0, 0, 3}, 125, "ABC def", {0, 0, 0, 3}},
        CommandCase{"LowerCase147", "ÄBC Def", {0, 0, 0, 7}, 147, "äbc def", {0, 0, 0, 7}},
        CommandCase{"SelectAll137", "ab\ncd", {0, 1, 0, 1}, 137, "ab\ncd", {0, 0, 1, 2}},
        CommandCase{"DocumentEnd191", "ab\ncde", {0, 0, 0, 0}, 191, "ab\ncde", {1, 3, 1, 3}},
        CommandCase{"Delete195", "abcdef", {0, 1, 0, 3}, 195, "adef", {0, 1, 0, 1}},
        CommandCase{"DeleteNextChar195", "abc", {0, 1, 0, 1}, 195, "ac", {0, 1, 0, 1}},
        CommandCase{"Indent163", "a\nb\nc", {0, 0, 1, 1}, 163, "  a\n  b\nc", {0, 0, 1, 3}},
        CommandCase{"IndentStopsAtLineStart", "a\nb", {0, 0, 1, 0}, 163, "  a\nb",
                    {0, 0, 1, 0}},
        CommandCase{"Outdent127", "     a\n b", {0, 0, 1, 2}, 127, "    a\nb", {0, 0, 1, 1}},
        CommandCase{"CharRightExtend135", "abc", {0, 1, 0, 1}, 135, "abc", {0, 1, 0, 2}},
        CommandCase{"WordRight143", "one two", {0, 0, 0, 0}, 143, "one two", {0, 4, 0, 4}},
        CommandCase{"LineEnd148", "abc\nd", {0, 1, 0, 1}, 148, "abc\nd", {0, 3, 0, 3}},
        CommandCase{"ToggleCase188", "aBc", {0, 0, 0, 3}, 188, "AbC", {0, 0, 0, 3}},
        CommandCase{"SelectLine184", "ab\ncd", {1, 1, 1, 1}, 184, "ab\ncd", {1, 0, 1, 2}},
        CommandCase{"DeleteBack159", "ab€c", {0, 3, 0, 3}, 159, "abc", {0, 2, 0, 2}}),
    [](const ::testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

// Every number from CmdFirst through CmdLast must have a name. 124 and 225 lie just outside 125
// and 224, which this file uses, and both are rejected.
TEST(EditControl, EveryCommandNumberHasAName)
{
    for (int c = EditControl::CmdFirst; c <= EditControl::CmdLast; ++c)
        EXPECT_FALSE(EditControl::commandName(c).isEmpty()) << c;
    EditControl edit;
    EXPECT_FALSE(edit.ExecuteCmd(124));
    EXPECT_FALSE(edit.ExecuteCmd(225));
}

struct FindCase {
    const char *name;
    const char *text;
    const char *find;
    bool matchCase;
    bool wholeWord;
    R start;
    // A row whose expected range equals its start range is a miss. The test body then expects
    // exactly one CmdFailure.
    R expected;         // equal to start when nothing is found
};

class EditFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(EditFind, SelectsTheNextMatchOrFails)
{
    const FindCase &c = GetParam();
    EditControl edit;
    edit.setText(QString::fromUtf8(c.text));
    edit.SetSel(c.start);
    QSignalSpy failures(&edit, &EditControl::CmdFailure);
    edit.setFindText(QString::fromUtf8(c.find));
    edit.setSearchCaseSensitive(c.matchCase);
    edit.setSearchWholeWord(c.wholeWord);
    edit.ExecuteCmd(EditControl::CmdFindNext);
    EXPECT_EQ(edit.GetSel(), c.expected);
    // A miss leaves the selection where it was and reports 176 and FailureNotFound once; a hit
    // reports nothing.
    if (c.expected == c.start) {
        ASSERT_EQ(failures.count(), 1);
        EXPECT_EQ(failures.at(0).at(0).toInt(), 176);
        EXPECT_EQ(failures.at(0).at(1).toInt(), EditControl::FailureNotFound);
    } else {
        EXPECT_EQ(failures.count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditFind,
    ::testing::Values(
        FindCase{"AnyCase", "concat Cat cat", "cat", false, false, {}, {0, 3, 0, 6}},
        FindCase{"WholeWord", "concat Cat cat", "cat", false, true, {}, {0, 7, 0, 10}},
        FindCase{"WholeWordAndCase", "concat Cat cat", "cat", true, true, {}, {0, 11, 0, 14}},
        FindCase{"FromSelectionEnd", "cat cat", "cat", false, false, {0, 0, 0, 3},
                 {0, 4, 0, 7}},
        FindCase{"NextLineAfterWideChars", "€𝄞\nx€𝄞", "€𝄞", false, false, {0, 0, 0, 3},
                 {1, 1, 1, 4}},
        FindCase{"CaseMisses", "Cat", "cat", true, false, {0, 1, 0, 1}, {0, 1, 0, 1}},
        FindCase{"NoWrapAround", "cat dog", "cat", false, false, {0, 3, 0, 5},
                 {0, 3, 0, 5}},
        FindCase{"EmptyFindText", "cat", "", false, false, {}, {}}),
    [](const ::testing::TestParamInfo<FindCase> &info) { return info.param.name; });

TEST(EditControl, ReplaceSelectionIsOneUndoStep)
{
    EditControl edit;
    edit.setText(QStringLiteral("<p>word</p>"));
    edit.SetSel({0, 3, 0, 7});
    // Replacing the selection is one undo step. The single Undo brings back the old text and
    // leaves nothing more to undo.
    edit.setSelText(QStringLiteral("<B>word</B>"));
    EXPECT_EQ(edit.Text(), QStringLiteral("<p><B>word</B></p>"));
    EXPECT_TRUE(edit.isModified());
    ASSERT_TRUE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(edit.Text(), QStringLiteral("<p>word</p>"));
    EXPECT_FALSE(edit.CanUndo());   // setText started a fresh history
    EXPECT_TRUE(edit.CanRedo());
}

TEST(EditControl, ReplacingTheChangedPartKeepsCharactersWholeAndUndoesInOneStep)
{
    struct Row {
        const char *name;
        QString before;
        QString after;
        // The common prefix gives where the change begins: "keep <b>this</b> keep" and "keep this
        // keep" share "keep ", so the caret lands at column 5.
        EditControl::Range caretAfterUndo;   // where the change begins
    } rows[] = {
        {"inside a line", QStringLiteral("ab\ncd x ef\ngh"), QStringLiteral("ab\ncd y ef\ngh"),
         {1, 3, 1, 3}},
        // Same first byte (C3) and same last byte: the change still covers whole characters.
        {"two-byte letters", QStringLiteral("a\u00e4b"), QStringLiteral("a\u00f6b"), {0, 1, 0, 1}},
        {"same lead, other tail", QStringLiteral("x\u00e4"), QStringLiteral("x\u00c4"),
         {0, 1, 0, 1}},
        {"letter to entity", QStringLiteral("\u2014 and \u2014"),
         QStringLiteral("&mdash; and &mdash;"), {0, 0, 0, 0}},
        {"text removed", QStringLiteral("keep <b>this</b> keep"),
         QStringLiteral("keep this keep"), {0, 5, 0, 5}},
        {"only removed", QStringLiteral("a\u00e4<br>\u00f6b"), QStringLiteral("a\u00e4\u00f6b"),
         {0, 2, 0, 2}},
        // With nothing after the removed part, the caret stands one character before it.
        {"removed at the end", QStringLiteral("x\u00e4<br>"), QStringLiteral("x\u00e4"),
         {0, 1, 0, 1}},
        {"appended", QStringLiteral("one"), QStringLiteral("one two"), {0, 3, 0, 3}},
        // Nothing is left beside it: undo ends behind the restored text.
        {"emptied", QStringLiteral("\U0001F600 smile"), QString(), {0, 8, 0, 8}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EditControl edit;
        edit.setText(row.before);
        // Cleared first, so the modified check below shows the replacement set the flag.
        edit.setModified(false);
        // The caret starts at 0,0, so caretAfterUndo shows where Undo put it and not where it was
        // before.
        edit.SetSel({0, 0, 0, 0});
        edit.replaceChangedText(row.after);
        EXPECT_EQ(edit.Text(), row.after);
        EXPECT_TRUE(edit.isModified());
        edit.Undo();
        EXPECT_EQ(edit.Text(), row.before);
        // No undo step is left, so the whole replacement was exactly one step; setText began the
        // history.
        EXPECT_FALSE(edit.CanUndo());
        EXPECT_EQ(edit.GetSel(true), row.caretAfterUndo);
        edit.Redo();
        EXPECT_EQ(edit.Text(), row.after);
    }
    // Identical text changes nothing and leaves the modified flag clear.
    EditControl same;
    same.setText(QStringLiteral("unchanged"));
    same.setModified(false);
    same.replaceChangedText(QStringLiteral("unchanged"));
    EXPECT_FALSE(same.isModified());
}

TEST(EditControl, ReplaceAllCountsAndUndoesInOneStep)
{
    EditControl edit;
    edit.setText(QStringLiteral("a cat, a Cat, a CAT, concat"));
    edit.setFindText(QStringLiteral("cat"));
    edit.setReplaceText(QStringLiteral("dog"));
    edit.setSearchWholeWord(true);
    edit.setReplacePreserveCase(true);
    // Whole word skips "concat". Keeping case turns "Cat" into "Dog" and "CAT" into "DOG", which
    // gives three replacements undone by one Undo.
    EXPECT_EQ(edit.replaceAll(), 3);
    EXPECT_EQ(edit.Text(), QStringLiteral("a dog, a Dog, a DOG, concat"));
    edit.Undo();
    EXPECT_EQ(edit.Text(), QStringLiteral("a cat, a Cat, a CAT, concat"));
}

// A pattern that can match nothing still moves on and ends.
TEST(EditControl, RegularExpressionsWithEmptyMatches)
{
    EditControl edit;
    edit.setText(QStringLiteral("äb\näb"));
    edit.setFindText(QStringLiteral("x*"));
    edit.setReplaceText(QStringLiteral("-"));
    edit.setSearchRegExp(true);
    EXPECT_EQ(edit.replaceAll(), 6);
    EXPECT_EQ(edit.Text(), QStringLiteral("-ä-b-\n-ä-b-"));
    edit.setText(QStringLiteral("a1b22"));
    edit.setFindText(QStringLiteral("[0-9]+"));
    edit.SetSel({0, 0, 0, 0});
    // Each call starts after the current match; with true the search lands on "1" again, the match
    // before "22".
    ASSERT_TRUE(edit.findNext());
    EXPECT_EQ(edit.SelText(), QStringLiteral("1"));
    ASSERT_TRUE(edit.findNext());
    EXPECT_EQ(edit.SelText(), QStringLiteral("22"));
    ASSERT_TRUE(edit.findNext(true));
    EXPECT_EQ(edit.SelText(), QStringLiteral("1"));
}

TEST(EditControl, LineEndingFlagDecidesNewLinesAndSaving)
{
    EditControl edit;
    edit.setText(QStringLiteral("a\r\nb\nc\rd"));
    for (const bool crlf : {true, false}) {
        SCOPED_TRACE(crlf);
        edit.setLineEndingCRLF(crlf);
        const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        // Mixed "\r\n", "\n" and "\r" all come out as the ending that the flag chooses, whichever
        // it is.
        EXPECT_EQ(edit.textForSaving(),
                  QStringLiteral("a%1b%1c%1d").arg(eol));
    }
    edit.setText(QStringLiteral("ab"));
    edit.SetSel({0, 1, 0, 1});
    edit.setLineEndingCRLF(false);
    edit.ExecuteCmd(EditControl::CmdNewLine);
    EXPECT_EQ(edit.Text(), QStringLiteral("a\nb"));
    edit.setLineEndingCRLF(true);
    edit.ExecuteCmd(EditControl::CmdNewLine);
    EXPECT_EQ(edit.Text(), QStringLiteral("a\n\r\nb"));
}

TEST(EditControl, WholeTextAsBytesAndWhileReadOnly)
{
    EditControl edit;
    edit.setReadOnly(true);
    // Ten bytes including an embedded NUL and a three-byte "€"; the bytes round-trip exactly, even
    // into a read-only control, and leave no undo.
    const QByteArray bytes("a\0b \xE2\x82\xAC\r\nz", 10);
    edit.setTextUtf8(bytes);
    EXPECT_EQ(edit.textUtf8(), bytes);
    EXPECT_EQ(edit.Text(), QString::fromUtf8(bytes));
    EXPECT_EQ(edit.LineCount(), 2);
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_TRUE(edit.isReadOnly());
}

// Columns and offsets count QString units, so they index straight into the text.
TEST(EditControl, CaretLineAndColumnOnMultiByteText)
{
    EditControl edit;
    const QString text = QStringLiteral("äö\r\n€𝄞xy\r\nz");
    edit.setText(text);
    edit.SetSel({1, 3, 1, 4});
    EXPECT_EQ(edit.SelText(), QStringLiteral("x"));
    EXPECT_EQ(edit.caretLine(), 1);
    EXPECT_EQ(edit.caretColumn(), 4);
    // SelStart reports indexOf('x') + 1, the end of this forward selection where the caret stands,
    // as a QString offset.
    EXPECT_EQ(edit.SelStart(), text.indexOf(u'x') + 1);
    EXPECT_EQ(text.mid(edit.SelStart() - 1, 1), QStringLiteral("x"));
    EXPECT_EQ(edit.lineText(1), QStringLiteral("€𝄞xy"));
    EXPECT_EQ(edit.lineLength(1), 5);
    EXPECT_EQ(edit.GetSel(false), (R{1, 3, 1, 4}));
    // GetSel(true) puts the ends in order; GetSel(false) keeps anchor then caret as they were set.
    edit.SetSel({1, 4, 1, 3});
    EXPECT_EQ(edit.GetSel(true), (R{1, 3, 1, 4}));
    EXPECT_EQ(edit.GetSel(false), (R{1, 4, 1, 3}));
    // Past the end of a line stays on that line.
    edit.SetSel({0, 99, 0, 99});
    // Column 99 is clamped to 2, the length of "äö".
    EXPECT_EQ(edit.GetSel(), (R{0, 2, 0, 2}));
    EXPECT_EQ(edit.GetWord(1, 4), QStringLiteral("xy"));
}

// On long lines a column is counted from the nearest known place (line start, line end, the
// column asked for last); every way must give the column the text has, through edits before
// and after the place it last knew, on a middle line and on the last one.
TEST(EditControl, ColumnsOnLongLinesMatchTheText)
{
    // The nine-unit piece mixes one-unit ASCII, "ä", "€" and the two-unit "𝄞", so columns and
    // bytes drift apart along the line.
    const QString piece = QStringLiteral("abä €𝄞x<");
    QString longLine;
    while (longLine.size() < 30000)
        longLine += piece;
    QStringList lines = {QStringLiteral("short"), longLine, longLine + QStringLiteral("end")};
    EditControl edit;
    // Lines are joined with "\r\n", which is why each earlier line adds its length plus 2 to the
    // offsets computed below.
    edit.setText(lines.join(QStringLiteral("\r\n")));

    // Columns next to every kind of character; a column inside a surrogate pair is never
    // asked for, so the cases step back out of one.
    const auto check = [&](int line, int col) {
        SCOPED_TRACE(testing::Message() << "line " << line << " col " << col);
        edit.SetSel({line, col, line, col});
        ASSERT_EQ(edit.GetSel(), (R{line, col, line, col}));
        EXPECT_EQ(edit.caretColumn(), col);
        // Selecting one unit is checked only where that unit is no surrogate half.
        if (col < lines[line].size() && !lines[line][col].isSurrogate()) {
            edit.SetSel({line, col, line, col + 1});
            EXPECT_EQ(edit.SelText(), lines[line].mid(col, 1));
        }
        int offset = 0;
        for (int l = 0; l < line; ++l)
            offset += int(lines[l].size()) + 2;
        edit.SetSel({line, col, line, col});
        EXPECT_EQ(edit.SelStart(), offset + col);
    };
    // Steps left out of the second half of a surrogate pair, so every column asked for is a real
    // caret place.
    const auto validColumn = [&](int line, int col) {
        while (col > 0 && col < lines[line].size() && lines[line][col].isLowSurrogate())
            --col;
        return col;
    };
    for (int line : {1, 2}) {
        const int n = int(lines[line].size());
        // The order makes each column get counted from a different known place: near the start,
        // the middle, and the end, then jumps back to 12000 and 5 after the end.
        for (int col : {0, 1, 255, 300, 301, n / 2, n / 2 + 7, n / 2 - 1000, n - 300, n - 2, n - 1,
                        n, 12000, 12001, 5})
            check(line, validColumn(line, col));
    }

    // Changes after, at and before the place last asked for; the second long line is the
    // last line of the text by then.
    for (int line : {1, 3}) {
        const int col = validColumn(line, int(lines[line].size()) / 2);
        check(line, col);
        const int after = validColumn(line, col + 40);
        edit.SetSel({line, after, line, after});
        edit.setSelText(QStringLiteral("éé"));
        lines[line].insert(after, QStringLiteral("éé"));
        check(line, col);
        check(line, validColumn(line, col + 45));
        edit.SetSel({line, 10, line, 12});
        edit.setSelText(QStringLiteral("😀"));
        lines[line].replace(10, 2, QStringLiteral("😀"));
        check(line, col);
        check(line, validColumn(line, col + 45));
        edit.SetSel({0, 2, 0, 2});
        edit.setSelText(QStringLiteral("€\r\n"));
        // Mirrors the split of "short" at column 2 into "sh€" and "ort", which pushes every later
        // line down by one.
        lines.insert(1, lines[0].mid(2));
        lines[0] = lines[0].left(2) + QStringLiteral("€");
        ++line;
        check(line, col);
        check(line, validColumn(line, int(lines[line].size()) - 3));
    }
    EXPECT_EQ(edit.Text(), lines.join(QStringLiteral("\r\n")));
}

// Typing at the caret keeps the column right key after key, at the end of a long line and in
// its middle, with the status showing the column after every key as the document window does.
TEST(EditControl, TypingOnALongLineKeepsTheColumn)
{
    // "äbc𝄞" is five units, so the line holds 25000; the middle start 12501 falls on a "b", not
    // inside a pair.
    const QString line = QStringLiteral("äbc𝄞").repeated(5000);
    EditControl edit;
    edit.setText(line);
    for (int start : {int(line.size()), int(line.size()) / 2 + 1}) {
        edit.SetSel({0, start, 0, start});
        int col = start;
        for (QChar c : QStringLiteral("xüz w")) {
            // The key code stays Key_X, while the event text carries the character, and the text
            // is what gets typed; each one is a single unit and adds one column.
            QTest::sendKeyEvent(QTest::Click, keyTarget(edit), Qt::Key_X, QString(c),
                                Qt::NoModifier);
            ++col;
            ASSERT_EQ(edit.GetSel(), (R{0, col, 0, col})) << start;
        }
    }
}

TEST(EditControl, PositionFromPointFindsTheCaret)
{
    EditControl edit;
    edit.resize(500, 300);
    edit.show();
    edit.setText(QStringLiteral("first\nsecond line\nthird"));
    edit.SetSel({1, 4, 1, 4});
    const QRect caret = edit.caretRect();
    int line = -1, col = -1;
    ASSERT_TRUE(edit.positionFromPoint(caret.center() + QPoint(1, 0), &line, &col));
    EXPECT_EQ(line, 1);
    EXPECT_EQ(col, 4);
}

struct LanguageCase {
    const char *name;
    const char *language;
    const char *text;
    int column;
    int style;          // the lexer's style number there
};

class EditLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(EditLanguage, ColoursWithItsLexer)
{
    const LanguageCase &c = GetParam();
    EditControl edit;
    edit.setLanguage(QString::fromUtf8(c.language));
    edit.setText(QString::fromUtf8(c.text));
    // styleAt returns the lexer's style number at that column. With colouring switched off every
    // column reads 0, and the language name stays set.
    EXPECT_EQ(edit.styleAt(0, c.column), c.style);
    edit.setColorSyntax(false);
    EXPECT_EQ(edit.styleAt(0, c.column), 0);
    EXPECT_EQ(edit.language(), QString::fromUtf8(c.language));
}

// The "None" row uses an empty language, so even a tag reads style 0.
INSTANTIATE_TEST_SUITE_P(
    Table, EditLanguage,
    ::testing::Values(LanguageCase{"HTML_Tag", "HTML", "<b>x</b>", 1, 1},
                      LanguageCase{"HTML_Entity", "HTML", "a &amp; b", 3, 10},
                      LanguageCase{"XML_Tag", "XML", "<a x='1'>", 1, 1},
                      LanguageCase{"Java_Keyword", "Java", "class A {}", 1, 5},
                      LanguageCase{"Basic_Keyword", "Basic", "Dim x As Integer", 1, 3},
                      LanguageCase{"Basic_Comment", "Basic", "x = 1 ' note", 8, 1},
                      LanguageCase{"Cpp_Keyword", "C/C++", "int x;", 0, 5},
                      LanguageCase{"Pascal_Keyword", "Pascal", "begin end", 0, 9},
                      LanguageCase{"SQL_Keyword", "SQL", "select x", 0, 5},
                      LanguageCase{"CSS_Property", "CSS", "p { color: red }", 5, 6},
                      LanguageCase{"None", "", "<b>int</b>", 1, 0}),
    [](const ::testing::TestParamInfo<LanguageCase> &info) { return info.param.name; });

TEST(EditControl, UnknownLanguageIsNone)
{
    EditControl edit;
    edit.setLanguage(QStringLiteral("HTML"));
    edit.setLanguage(QStringLiteral("Cobol"));
    // An unknown name does not keep the previous lexer: language() becomes empty.
    EXPECT_EQ(edit.language(), QString());
}

TEST(EditControl, ColoursAndFontStylesHoldAcrossLanguages)
{
    EditControl edit;
    edit.setLanguage(QStringLiteral("HTML"));
    const QColor red(200, 0, 0);
    // Colour and font style are kept per item, not per lexer, so they are still read back after
    // the switch to C/C++.
    edit.SetColor(EditControl::ColForeKeyw, red);
    edit.SetFontStyle(EditControl::FntStyleKeyw, EditControl::StyleBold
                                                     | EditControl::StyleUnderline);
    edit.setLanguage(QStringLiteral("C/C++"));
    EXPECT_EQ(edit.GetColor(EditControl::ColForeKeyw), red);
    EXPECT_EQ(edit.GetFontStyle(EditControl::FntStyleKeyw),
              EditControl::StyleBold | EditControl::StyleUnderline);
    // An item never set reports what the lexer shows: comments differ from keywords.
    EXPECT_NE(edit.GetColor(EditControl::ColForeComment), red);
}

// IntelliSense keeps keys from the control by cancelling them.
TEST(EditControl, ListenersCanSwallowKeys)
{
    EditControl edit;
    edit.setText(QString());
    int downs = 0, ups = 0;
    // Cancelling on KeyDown blocks Tab; cancelling on KeyPress blocks "<". Of "a", Tab, "<", "<",
    // "b" only "ab" remains. Counts are lower bounds because modifier keys may add events.
    QObject::connect(&edit, &EditControl::KeyDown, [&](EditControl::KeyEvent *e) {
        ++downs;
        if (e->key == Qt::Key_Tab)
            e->cancel = true;
    });
    QObject::connect(&edit, &EditControl::KeyPress, [&](EditControl::KeyEvent *e) {
        if (e->text == u"<")
            e->cancel = true;
    });
    QObject::connect(&edit, &EditControl::KeyUp, [&](EditControl::KeyEvent *) { ++ups; });
    QTest::keyClick(keyTarget(edit), Qt::Key_A);
    QTest::keyClick(keyTarget(edit), Qt::Key_Tab);
    QTest::keyClick(keyTarget(edit), Qt::Key_Less, Qt::ShiftModifier, 0);
    QTest::keyClicks(keyTarget(edit), QStringLiteral("<b"));
    EXPECT_EQ(edit.Text(), QStringLiteral("ab"));
    EXPECT_GE(downs, 4);
    EXPECT_GE(ups, 4);
}

TEST(EditControl, ReportsSelectionMouseMenuAndDroppedFiles)
{
    EditControl edit;
    edit.resize(400, 300);
    edit.show();
    edit.setText(QStringLiteral("abc\ndef"));
    QSignalSpy sel(&edit, &EditControl::SelChange);
    edit.SetSel({1, 1, 1, 2});
    // SelChange may arrive later than SetSel, so the spy waits for it.
    EXPECT_TRUE(sel.count() > 0 || sel.wait(5000));

    QSignalSpy down(&edit, &EditControl::MouseDown);
    QSignalSpy up(&edit, &EditControl::MouseUp);
    // Points in the mouse and menu signals are in the EditControl's coordinates, while the events
    // go to the inner viewport.
    const QPoint at = edit.caretRect().center();
    auto *viewport =
        keyTarget(edit)->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"));
    ASSERT_NE(viewport, nullptr);
    const QPoint inViewport = viewport->mapFrom(&edit, at);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, inViewport);
    ASSERT_EQ(down.count(), 1);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(down.at(0).at(2).toPoint(), at);
    EXPECT_EQ(edit.caretLine(), 1);

    QPoint menuAt;
    QObject::connect(&edit, &EditControl::RClick, [&](const QPoint &pos, bool *suppress) {
        menuAt = pos;
        *suppress = true;       // the window shows its own menu
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, inViewport,
                           viewport->mapToGlobal(inViewport));
    QApplication::sendEvent(viewport, &menu);
    EXPECT_EQ(menuAt, at);

    QTemporaryDir dir;
    // The file is never created: a drop hands on only its path, and the text stays unchanged.
    const QString file = dir.filePath(QStringLiteral("pic.png"));
    QSignalSpy dropped(&edit, &EditControl::FilesDropped);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(inViewport, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(inViewport), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toStringList(), QStringList{file});
    EXPECT_EQ(edit.Text(), QStringLiteral("abc\ndef"));
}

TEST(EditControl, TypingAndOvertype)
{
    EditControl edit;
    edit.setText(QStringLiteral("abc"));
    edit.SetSel({0, 0, 0, 0});
    QSignalSpy overtype(&edit, &EditControl::OvertypeChange);
    // Insert toggles overtype with one OvertypeChange. "xy" then overwrites "ab", and read-only
    // blocks typing altogether.
    QTest::keyClick(keyTarget(edit), Qt::Key_Insert);
    ASSERT_EQ(overtype.count(), 1);
    EXPECT_TRUE(edit.Overtype());
    QTest::keyClicks(keyTarget(edit), QStringLiteral("xy"));
    EXPECT_EQ(edit.Text(), QStringLiteral("xyc"));
    edit.setReadOnly(true);
    QTest::keyClicks(keyTarget(edit), QStringLiteral("z"));
    EXPECT_EQ(edit.Text(), QStringLiteral("xyc"));
}

TEST(EditControl, ModifiedFlagFollowsChangesAndWrites)
{
    EditControl edit;
    edit.setText(QStringLiteral("x"));
    // setText itself marks the text modified, so the flag is cleared before the spy starts.
    EXPECT_TRUE(edit.isModified());
    edit.setModified(false);
    QSignalSpy spy(&edit, &EditControl::ModifiedChange);
    edit.setModified(true);
    EXPECT_TRUE(edit.isModified());
    edit.setModified(false);
    EXPECT_FALSE(edit.isModified());
    edit.setSelText(QStringLiteral("y"));
    EXPECT_TRUE(edit.isModified());
    edit.Undo();
    // setModified(false) marked the save point, so undoing back to it clears the flag, and that is
    // the fourth change reported.
    EXPECT_FALSE(edit.isModified());
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.at(0).at(0).toBool(), true);
    EXPECT_EQ(spy.at(1).at(0).toBool(), false);
    EXPECT_EQ(spy.at(2).at(0).toBool(), true);
    EXPECT_EQ(spy.at(3).at(0).toBool(), false);
}

TEST(EditControl, BookmarksWalkAndWrap)
{
    EditControl edit;
    edit.setText(QStringLiteral("0\n1\n2\n3\n4"));
    for (int line : {1, 3}) {
        edit.SetSel({line, 0, line, 0});
        edit.ExecuteCmd(EditControl::CmdBookmarkToggle);
    }
    EXPECT_EQ(edit.bookmarks(), (QList<int>{1, 3}));
    edit.SetSel({0, 0, 0, 0});
    const std::pair<int, int> walk[] = {
        {EditControl::CmdBookmarkNext, 1}, {EditControl::CmdBookmarkNext, 3},
        {EditControl::CmdBookmarkNext, 1}, {EditControl::CmdBookmarkPrev, 3},
        {EditControl::CmdBookmarkFirst, 1}, {EditControl::CmdBookmarkLast, 3}};
    for (const auto &[command, line] : walk) {
        edit.ExecuteCmd(command);
        EXPECT_EQ(edit.caretLine(), line) << EditControl::commandName(command).toStdString();
    }
    edit.ExecuteCmd(EditControl::CmdBookmarkClearAll);
    EXPECT_TRUE(edit.bookmarks().isEmpty());
}

// Split boxes open a second view of the same text with its own caret.
TEST(EditControl, SplitPanesShareTheText)
{
    EditControl edit;
    edit.resize(400, 400);
    edit.show();
    edit.setLanguage(QStringLiteral("HTML"));
    edit.setText(QStringLiteral("<p>one</p>\ntwo"));
    edit.SetSel({0, 0, 0, 0});
    // Splitting is ignored while the horizontal splitter is off.
    edit.splitPane(Qt::Vertical);
    EXPECT_EQ(edit.paneCount(), 1);             // the box is off
    edit.setEnableHSplitter(true);
    edit.splitPane(Qt::Vertical);
    ASSERT_EQ(edit.paneCount(), 2);
    QList<QWidget *> panes;
    // Panes are found by their class name "EditView". The second pane is whichever one is not the
    // focus proxy.
    for (QWidget *w : edit.findChildren<QWidget *>())
        if (QByteArray(w->metaObject()->className()) == "EditView")
            panes.append(w);
    ASSERT_EQ(panes.size(), 2);
    QWidget *second = panes.at(0) == keyTarget(edit) ? panes.at(1) : panes.at(0);
    QTest::keyClick(second, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(second, QStringLiteral("!"));
    EXPECT_EQ(edit.Text(), QStringLiteral("<p>one</p>\ntwo!"));
    // GetSel reports the pane typed in last, yet the text itself is shared by both panes.
    EXPECT_EQ(edit.GetSel(), (R{1, 4, 1, 4}));  // the pane typed in is the one asked
    QTest::keyClick(keyTarget(edit), Qt::Key_Right);
    EXPECT_EQ(edit.GetSel(), (R{0, 1, 0, 1}));  // the first pane kept its own caret
    // Styling of the shared text stays in place after the split.
    EXPECT_EQ(edit.styleAt(0, 1), 1);
    // Switching the splitter off closes the second pane and keeps the text.
    edit.setEnableHSplitter(false);
    EXPECT_EQ(edit.paneCount(), 1);
    EXPECT_EQ(edit.Text(), QStringLiteral("<p>one</p>\ntwo!"));
}

// The find, replace and go-to-line dialogs are the program's: the control only says which
// one was asked for, and shows nothing of its own.
TEST(EditControl, DialogCommandsAreHandedToTheProgram)
{
    ScriptedPrompter prompter;      // a question of the control's own would fail the test
    EditControl edit;
    edit.setText(QStringLiteral("a\nb\nc"));
    QSignalSpy asked(&edit, &EditControl::DialogCommand);
    // takeFirst empties the spy each round, so every command must raise exactly one DialogCommand
    // with its own number.
    for (const int command : {int(EditControl::CmdFindDialog), int(EditControl::CmdReplaceDialog),
                              int(EditControl::CmdGotoLine)}) {
        EXPECT_TRUE(edit.ExecuteCmd(command));
        ASSERT_EQ(asked.size(), 1) << command;
        EXPECT_EQ(asked.takeFirst().at(0).toInt(), command);
    }
    EXPECT_TRUE(edit.findChildren<QDialog *>().isEmpty());
    EXPECT_EQ(edit.caretLine(), 0);
}

// Key bindings and macro slots are shared by all controls. TearDown restores the default bindings
// and empties every slot, so later tests start clean.
class EditShared : public ::testing::Test {
protected:
    void TearDown() override
    {
        EditControl::setKeyBindings(EditControl::defaultKeyBindings());
        for (int slot = 0; slot < EditControl::MacroSlots; ++slot)
            EditControl::setMacro(slot, {});
    }
};

TEST_F(EditShared, MacroRecordAndPlayBack)
{
    ScriptedPrompter prompter;
    // Stopping the recording asks for a slot. The answer "3" ends up in macro(2), so the answer
    // counts from one.
    prompter.answer(QStringLiteral("3"));
    EditControl edit;
    edit.setText(QStringLiteral("one\ntwo"));
    edit.SetSel({0, 0, 0, 0});
    edit.ExecuteCmd(EditControl::CmdRecordMacro);
    ASSERT_TRUE(edit.isRecording());
    QTest::keyClicks(keyTarget(edit), QStringLiteral("<"));
    edit.ExecuteCmd(EditControl::CmdSelectWord);
    edit.ExecuteCmd(EditControl::CmdUpperCase);
    edit.ExecuteCmd(EditControl::CmdLineDown);
    edit.ExecuteCmd(EditControl::CmdHome);
    edit.ExecuteCmd(EditControl::CmdRecordMacro);
    EXPECT_FALSE(edit.isRecording());
    EXPECT_EQ(edit.Text(), QStringLiteral("<ONE\ntwo"));
    // The recorded steps insert "<", select the word, upper-case it, then move down and home,
    // which is why a replay acts on the next line.
    const EditControl::Macro macro = EditControl::macro(2);
    ASSERT_FALSE(macro.isEmpty());

    // Playing the macro from another slot repeats the steps.
    EditControl::setMacro(4, macro);
    // CmdPlayMacro1 + 4 plays slot index 4, where the copy was put.
    edit.ExecuteCmd(EditControl::CmdPlayMacro1 + 4);
    EXPECT_EQ(edit.Text(), QStringLiteral("<ONE\n<TWO"));
    // The whole replay undoes as one step.
    edit.Undo();
    EXPECT_EQ(edit.Text(), QStringLiteral("<ONE\ntwo"));

    QSignalSpy failures(&edit, &EditControl::CmdFailure);
    // Slot 10 is empty, so playing it reports FailureNoMacro.
    edit.ExecuteCmd(EditControl::CmdPlayMacro10);
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(1).toInt(), EditControl::FailureNoMacro);
}

// Macros come from a file: a step that is no editing message is left out.
TEST_F(EditShared, PlaybackSkipsMessagesThatAreNoEditing)
{
    constexpr int setReadOnly = 2171;
    constexpr int replaceSel = 2170;
    EditControl edit;
    edit.setText(QString());
    // The setReadOnly step is skipped and the unknown 99 ignored; only replaceSel acts.
    edit.playMacro({{setReadOnly, 1, 0, {}}, {replaceSel, 0, 0, QStringLiteral("ok")},
                    {99, 0, 0, {}}});
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.Text(), QStringLiteral("ok"));
}

// The text of a rectangular selection holds every row, however the main selection's ends lie;
// the case change of a macro reads it so (a buffer sized from those ends was overrun).
TEST_F(EditShared, ARectangularSelectionReadsEveryRow)
{
    constexpr int selectionMode = 2422, lineDown = 2300, lineUp = 2302, charRight = 2306;
    using S = EditControl::MacroStep;
    const QStringList lines = {QStringLiteral("abcdef"), QStringLiteral("\u00e9\U0001F600z"),
                               QStringLiteral("x"), QStringLiteral("fghij")};
    struct Row {
        const char *name;
        int startLine;
        QList<S> steps;
        int firstRow, lastRow;
    };
    const Row rows[] = {
        {"down", 1, {{selectionMode, 1, 0, {}}, {lineDown, 0, 0, {}}, {lineDown, 0, 0, {}},
                     {charRight, 0, 0, {}}, {charRight, 0, 0, {}}}, 1, 3},
        {"up", 2, {{selectionMode, 1, 0, {}}, {lineUp, 0, 0, {}}, {lineUp, 0, 0, {}},
                   {charRight, 0, 0, {}}}, 0, 2},
    };
    for (const Row &r : rows) {
        EditControl edit;
        edit.setText(lines.join(u'\n'));
        edit.SetSel({r.startLine, 0, r.startLine, 0});
        edit.playMacro(r.steps);
        QString text = edit.SelText();
        text.remove(u'\r');
        QStringList got = text.split(u'\n');
        // A final line break yields an empty last piece, which is dropped before the rows are
        // counted.
        if (got.size() > r.lastRow - r.firstRow + 1 && got.last().isEmpty()) got.removeLast();
        ASSERT_EQ(got.size(), r.lastRow - r.firstRow + 1) << r.name << ": " << text.toStdString();
        for (int i = 0; i < got.size(); ++i)
            EXPECT_TRUE(lines[r.firstRow + i].startsWith(got[i])) << r.name << ": " << i;
        // And the case change over it runs, as one undo step.
        edit.playMacro({{EditControl::CmdUpperCase, 0, 0, {}}});
        edit.Undo();
        // One Undo after the case change brings back the original text.
        EXPECT_EQ(edit.Text(), lines.join(u'\n')) << r.name;
    }
}

// Macros come from a file: positions and lengths are checked against the text, and a step
// that does not fit is skipped while the others play. The text before the replay comes back
// with one undo.
TEST_F(EditShared, PlaybackSkipsStepsThatDoNotFitTheText)
{
    constexpr int addText = 2001, insertText = 2003, gotoLine = 2024, gotoPos = 2025;
    constexpr int replaceSel = 2170, undo = 2176, searchNext = 2367, selectionMode = 2422;
    using S = EditControl::MacroStep;
    const QString original = QStringLiteral("ab\u00e4c\nline two");  // "ä" takes two bytes
    struct Row {
        const char *name;
        S step;
    };
    const Row skipped[] = {
        {"insert past the end", {insertText, 1000, 0, QStringLiteral("X")}},
        {"insert just past the end", {insertText, 15, 0, QStringLiteral("X")}},
        {"insert before the start", {insertText, -5, 0, QStringLiteral("X")}},
        {"insert inside a character", {insertText, 3, 0, QStringLiteral("X")}},
        {"caret past the end", {gotoPos, 1LL << 40, 0, {}}},
        {"caret inside a character", {gotoPos, 3, 0, {}}},
        {"line past the last", {gotoLine, 7, 0, {}}},
        {"negative line", {gotoLine, -1, 0, {}}},
        {"unknown selection mode", {selectionMode, 99, 0, {}}},
        {"unknown search flags", {searchNext, 0x7fffffff, 0, QStringLiteral("line")}},
        {"undo", {undo, 0, 0, {}}},
        {"go-to-line dialog", {EditControl::CmdGotoLine, 0, 0, {}}},
        {"settings dialog", {EditControl::CmdProperties, 0, 0, {}}},
        {"record", {EditControl::CmdRecordMacro, 0, 0, {}}},
    };
    ScriptedPrompter prompter;      // a dialog that opened anyway would be recorded here
    for (const Row &r : skipped) {
        EditControl edit;
        edit.setText(original);
        // The caret stands at column 1, so a replace that still runs puts "!" after "a".
        edit.SetSel({0, 1, 0, 1});
        edit.replaceAll();  // nothing: keeps an undo history that the replay must not touch
        // The step under test is followed by a replace. The "!" shows the replay went on past a
        // skipped step.
        edit.playMacro({r.step, {replaceSel, 0, 0, QStringLiteral("!")}});
        EXPECT_EQ(edit.Text(), QStringLiteral("a!b\u00e4c\nline two")) << r.name;
        EXPECT_FALSE(edit.isRecording()) << r.name;
        // One Undo removes the whole replay and stops there, leaving the earlier history as it
        // was.
        edit.Undo();
        EXPECT_EQ(edit.Text(), original) << r.name;
    }
    EXPECT_TRUE(prompter.asked().isEmpty());

    // The same messages with arguments that fit.
    const Row fitting[] = {
        {"insert at the end", {insertText, 14, 0, QStringLiteral("X")}},
        {"insert at the caret", {insertText, -1, 0, QStringLiteral("X")}},
        {"insert after the two-byte character", {insertText, 4, 0, QStringLiteral("X")}},
        {"add text, whatever length it claims", {addText, 999, 0, QStringLiteral("X")}},
    };
    // -1 inserts at the caret, column 1. addText inserts only "X" however long it claims to be, so
    // its result equals the caret insert.
    const char *const results[] = {"ab\u00e4c\nline twoX", "aXb\u00e4c\nline two",
                                   "ab\u00e4Xc\nline two", "aXb\u00e4c\nline two"};
    for (int i = 0; i < int(std::size(fitting)); ++i) {
        EditControl edit;
        edit.setText(original);
        edit.SetSel({0, 1, 0, 1});
        edit.playMacro({fitting[i].step});
        EXPECT_EQ(edit.Text(), QString::fromUtf8(results[i])) << fitting[i].name;
    }
    EditControl edit;
    edit.setText(original);
    edit.playMacro({{gotoLine, 1, 0, {}}, {gotoPos, 4, 0, {}}, {replaceSel, 0, 0, "-"}});
    EXPECT_EQ(edit.Text(), QStringLiteral("ab\u00e4-c\nline two"));
}

// Program steps are handed back to the program, in order with the control's own steps, and
// what the program does while a MacroStepScope lives is recorded as that one step.
TEST_F(EditShared, ProgramStepsRecordInPlaceOfWhatTheyDo)
{
    ScriptedPrompter prompter;
    // The answer "2" stores the recording in macro(1), which CmdPlayMacro2 plays.
    prompter.answer(QStringLiteral("2"));
    EditControl edit;
    edit.setText(QStringLiteral("one\ntwo"));
    QList<bool> recordingChanges;
    QObject::connect(&edit, &EditControl::RecordingChange,
                     [&](bool on) { recordingChanges.append(on); });
    edit.ExecuteCmd(EditControl::CmdRecordMacro);
    edit.ExecuteCmd(EditControl::CmdLineEndExtend);
    const EditControl::MacroStep wrapStep{7, 1, 0, QStringLiteral("wrap")};
    {
        // Only the outermost scope records, as wrapStep. The text change and the upper-casing done
        // inside it are left out.
        const EditControl::MacroStepScope outer(&edit, wrapStep);
        // Nested steps and the control's commands inside do not record.
        const EditControl::MacroStepScope inner(&edit, {8, 0, 0, {}});
        edit.setSelText("[" + edit.SelText() + "]");
        edit.ExecuteCmd(EditControl::CmdUpperCase);
    }
    edit.ExecuteCmd(EditControl::CmdLineDown);
    edit.ExecuteCmd(EditControl::CmdHome);
    edit.ExecuteCmd(EditControl::CmdRecordMacro);
    EXPECT_EQ(recordingChanges, QList<bool>({true, false}));
    const EditControl::Macro m = EditControl::macro(1);
    // Recorded: line-end-extend, wrapStep, line down, home.
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m.at(1), wrapStep);

    // Replayed, the program does its part on the selection of the moment.
    edit.setText(QStringLiteral("one\ntwo"));
    // On replay wrapStep comes back through ProgramStep, and the handler wraps the current
    // selection in "<" and ">".
    QObject::connect(&edit, &EditControl::ProgramStep, [&](const EditControl::MacroStep &s) {
        EXPECT_EQ(s, wrapStep);
        edit.setSelText("<" + edit.SelText() + ">");
    });
    edit.ExecuteCmd(EditControl::CmdPlayMacro2);
    edit.ExecuteCmd(EditControl::CmdPlayMacro2);
    EXPECT_EQ(edit.Text(), QStringLiteral("<one>\n<two>"));
}

TEST_F(EditShared, KeyBindingsDriveKeys)
{
    QList<EditControl::KeyBinding> keys = EditControl::defaultKeyBindings();
    // Bindings added to the defaults: Ctrl+Shift+K upper-cases the selected "ab", and Ctrl+B goes
    // to the registered number 2000.
    keys.append({QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K),
                 EditControl::CmdUpperCase});
    keys.append({QKeyCombination(Qt::ControlModifier, Qt::Key_B), 2000});
    EditControl::setKeyBindings(keys);

    EditControl::registerCommand(2000, QStringLiteral("InsertBR"),
                                 QStringLiteral("Inserts a <BR> into the text."));
    EditControl edit;
    edit.setText(QStringLiteral("abc"));
    edit.SetSel({0, 0, 0, 2});
    QSignalSpy registered(&edit, &EditControl::RegisteredCmd);
    QTest::keyClick(keyTarget(edit), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.Text(), QStringLiteral("ABc"));
    QTest::keyClick(keyTarget(edit), Qt::Key_B, Qt::ControlModifier);
    // A registered command does nothing in the text; it is only reported through RegisteredCmd
    // with its number.
    ASSERT_EQ(registered.count(), 1);
    EXPECT_EQ(registered.at(0).at(0).toInt(), 2000);
    EditControl::unregisterCommand(2000);
    EXPECT_TRUE(EditControl::registeredCommands().isEmpty());
    // Once unregistered, 2000 is unknown and ExecuteCmd returns false.
    EXPECT_FALSE(edit.ExecuteCmd(2000));
}

// Command 224 opens the control's own settings; OK applies them and reports the change.
TEST(EditControl, SettingsDialogAppliesAndReportsChanges)
{
    EditControl edit;
    edit.setLineNumbering(false);
    QSignalSpy changed(&edit, &EditControl::PropsChange);
    // Runs inside the modal dialog's event loop. It finds the dialog as the active modal widget,
    // ticks the box named "LineNumbering" and accepts; a failed assertion leaves only the lambda.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("LineNumbering"));
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
        dialog->accept();
    });
    edit.ExecuteCmd(EditControl::CmdProperties);
    // Accepting reports exactly one PropsChange, and the setting is applied.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(edit.LineNumbering());
}

TEST(EditControl, PrintsToPdf)
{
    QTemporaryDir dir;
    EditControl edit;
    edit.setLanguage(QStringLiteral("HTML"));
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("<p>line %1</p>\n").arg(i);
    edit.setText(text);
    // 200 coloured lines are printed to a PDF file; the output must start with the "%PDF" header
    // and exceed 1000 bytes.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(edit.PrintContents(&printer));
    const QByteArray bytes = TestEnv::readAll(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
}

} // namespace
