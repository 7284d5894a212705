// SPDX-License-Identifier: GPL-3.0-or-later
// Rules behind IntelliSense and the editing commands: snippets, typed tags, key decisions,
// go to line, find options, inserting files and the menu states.
#include "editing/FindReplace.h"
#include "editing/InsertFromFile.h"
#include "editing/IntelliSenseEntries.h"
#include "editing/IntelliSenseKeys.h"
#include "editing/IntelliSenseText.h"
#include "base/AnsiText.h"
#include "base/Twips.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tag list as the snippet file holds it: CRLF lines, // comment lines (one of them directly before
// a tag), a line of blanks only, trailing blanks, and a last line ending in a bare LF.
const QString kTags = QStringLiteral(
    "// snippets\r\n"
    "<TABLE>    </TABLE>\r\n"
    "   \r\n"
    "<TD>      </TD>  \r\n"
    "//<TR>    </TR>\r\n"
    "&nbsp;\r\n"
    "<A href=\"\">    </A>\r\n"
    "<BR>\n");

TEST(IntelliSenseEntries, ParsesLinesInOrderSkippingCommentsAndBlankLines)
{
    // Of the eight lines, the two comments and the blank line are dropped, leaving five entries in
    // file order.
    const QList<IntelliEntry> e = IntelliSenseEntries::parse(kTags);
    ASSERT_EQ(e.size(), 5);
    EXPECT_EQ(e[0].text, "<TABLE>    </TABLE>");
    EXPECT_TRUE(e[0].wrap);
    EXPECT_EQ(e[0].open, "<TABLE>");
    EXPECT_EQ(e[0].close, "</TABLE>");
    // A longer run of blanks splits at its start; both parts are trimmed.
    EXPECT_EQ(e[1].open, "<TD>");
    EXPECT_EQ(e[1].close, "</TD>");
    EXPECT_EQ(e[1].text, "<TD>      </TD>  ");
    EXPECT_FALSE(e[2].wrap);
    EXPECT_EQ(e[2].open, "&nbsp;");
    // A single blank, as inside <A href="">, does not split the entry; only the run of four before
    // </A> does.
    EXPECT_EQ(e[3].open, "<A href=\"\">");
    EXPECT_EQ(e[4].text, "<BR>");
    EXPECT_FALSE(e[4].wrap);
}

TEST(IntelliSenseEntries, MissingFileGivesOnePlaceholderEntry)
{
    // A missing file yields one placeholder entry rather than an empty list, and this text is what
    // the entry shows.
    const QList<IntelliEntry> e = IntelliSenseEntries::load(QStringLiteral("/nonexistent/t.txt"));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].text, "File not Found");
    EXPECT_TRUE(e[0].placeholder);
}

// The list shows every entry; a line of megabytes would stall it when "<" is typed.
TEST(IntelliSenseEntries, OverlongLinesAreSkippedAndToldOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tags.txt");
    // The middle line is MaxListEntry + 2 characters long, past the limit, so it is dropped while
    // the lines around it are kept.
    TestEnv::writeAll(path, "<A>\r\n<" + QByteArray(AnsiText::MaxListEntry, 'x')
                                + ">\r\n<B>    </B>\r\n");
    // Preset, so the check can show that load overwrites it with the message for one skipped line,
    // and clears it for a file that has none.
    QString message = QStringLiteral("old");
    const QList<IntelliEntry> e = IntelliSenseEntries::load(path, &message);
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].text, "<A>");
    EXPECT_TRUE(e[1].wrap);
    EXPECT_EQ(message, AnsiText::overlongLinesMessage(path, 1));

    TestEnv::writeAll(path, "<A>\r\n");
    IntelliSenseEntries::load(path, &message);
    EXPECT_EQ(message, QString());
}

TEST(IntelliSenseEntries, ShippedFileHasUsableEntries)
{
    // Reads the tags file under config in the program directory that TestEnv names.
    const QList<IntelliEntry> e =
        IntelliSenseEntries::load(QDir(TestEnv::programDir()).filePath("config/tags.txt"));
    ASSERT_GT(e.size(), 10);
    EXPECT_FALSE(e[0].placeholder);
    EXPECT_GE(IntelliSenseEntries::findPrefix(e, QStringLiteral("<ta")), 0);
}

TEST(IntelliSenseEntries, FindPrefixTakesTheFirstMatchInAnyCase)
{
    const QList<IntelliEntry> e = IntelliSenseEntries::parse(kTags);
    struct Row { const char *name; const char *typed; int index; };
    // Matching ignores case and takes the first entry in file order: "<" alone hits <TABLE> at 0,
    // "<a " needs the blank that <A href has, and -1 means no match.
    const Row rows[] = {
        {"lt alone", "<", 0},       {"table first", "<ta", 0}, {"cell", "<td", 1},
        {"upper typed", "<TD", 1},  {"anchor", "<a ", 3},      {"no match", "<x", -1},
        {"entity", "&n", 2},
    };
    for (const Row &r : rows)
        EXPECT_EQ(IntelliSenseEntries::findPrefix(e, QString::fromUtf8(r.typed)), r.index)
            << r.name;
}

TEST(IntelliSenseText, GetPrevTagFindsTheNearestLessThanBeforeTheCaret)
{
    struct Row { const char *name; const char *line; int caret; const char *tag; int col; };
    // Each row gives the line, the caret column, the expected text from the nearest < before the
    // caret up to the caret, and that <'s column, or -1 when there is none; a caret past the end
    // counts as at the end, and a < at the caret is not before it.
    const Row rows[] = {
        {"typed tag", "ab <ta", 6, "<ta", 3},
        {"nearest of two", "<b>x<i", 6, "<i", 4},
        {"caret inside", "x <table>", 5, "<ta", 2},
        {"lt at caret is after it", "ab<", 2, "", -1},
        {"just typed lt", "ab<", 3, "<", 2},
        {"no lt", "plain", 5, "", -1},
        {"caret at start", "<a", 0, "", -1},
        {"caret past end", "<a", 9, "<a", 0},
    };
    for (const Row &r : rows) {
        // Starts at 99, so each row proves that GetPrevTag writes the column, -1 included.
        int col = 99;
        EXPECT_EQ(IntelliSenseText::GetPrevTag(QString::fromUtf8(r.line), r.caret, &col),
                  QString::fromUtf8(r.tag)) << r.name;
        EXPECT_EQ(col, r.col) << r.name;
    }
}

TEST(IntelliSenseText, OpeningTypedComparesTheTextBeforeTheCaretInAnyCase)
{
    const IntelliEntry table{"<TABLE>    </TABLE>", true, "<TABLE>", "</TABLE>", false};
    const IntelliEntry single{"<BR>", false, "<BR>", {}, false};
    // True only for a wrapping entry whose opening tag, in any case, ends exactly at the caret; an
    // entry that does not wrap never counts.
    EXPECT_TRUE(IntelliSenseText::openingTyped(table, QStringLiteral("x<table>"), 8));
    EXPECT_FALSE(IntelliSenseText::openingTyped(table, QStringLiteral("x<table"), 7));
    EXPECT_FALSE(IntelliSenseText::openingTyped(table, QStringLiteral("<table>x"), 8));
    EXPECT_FALSE(IntelliSenseText::openingTyped(single, QStringLiteral("<br>"), 4));
}

TEST(IntelliSenseText, InsertPlanRemovesTheTypedCharactersOnly)
{
    const IntelliEntry table{"<TABLE>    </TABLE>", true, "<TABLE>", "</TABLE>", false};
    const IntelliSenseText::Plan p = IntelliSenseText::planInsert(table, 4, 10, 3);
    EXPECT_EQ(p.line, 4);
    EXPECT_EQ(p.startCol, 7);
    EXPECT_EQ(p.endCol, 10);
    EXPECT_TRUE(p.wrap);
    EXPECT_EQ(p.open, "<TABLE>");
    EXPECT_EQ(p.close, "</TABLE>");
    // A caret moved to the line's start never reaches into the line before.
    EXPECT_EQ(IntelliSenseText::planInsert(table, 4, 1, 3).startCol, 0);
}

TEST(IntelliSenseText, ListIsPlacedBelowTheCaretAndKeptOnScreen)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize size(300, 150);
    struct Row { const char *name; QRect caret; QPoint at; };
    // List 300 by 150 on a 1000 by 800 screen: with a 16-pixel caret at 200 it goes to 225, and
    // with a 40-pixel one to the caret's bottom at 240; at x 900 it would end at 1200, so it moves
    // left to 1000 - 300 = 700; below a caret at 700 it would pass 800, so it sits above, ending
    // at the caret's top at 700 - 150 = 550.
    const Row rows[] = {
        {"below the caret", QRect(100, 200, 1, 16), QPoint(100, 225)},
        {"tall line", QRect(100, 200, 1, 40), QPoint(100, 240)},
        {"right edge touches the screen's", QRect(900, 200, 1, 16), QPoint(700, 225)},
        {"above when no room below", QRect(100, 700, 1, 16), QPoint(100, 550)},
    };
    for (const Row &r : rows)
        EXPECT_EQ(IntelliSenseText::listPosition(r.caret, size, screen), r.at) << r.name;
    // A twip is 1/1440 inch, so 4455 twips at 96 dots per inch are 4455 * 96 / 1440 = 297 pixels,
    // and the conversion goes back exactly.
    EXPECT_EQ(Twips::toPixels(4455, 96), 297);
    EXPECT_EQ(Twips::fromPixels(297, 96), 4455);
}

// One step of a key script: a key down/press/up and the decision expected.
struct Step {
    // Down calls keyDown with key and mods, Press calls keyPress with text, and Up calls keyUp
    // with key; fields a step does not use are 0 or empty.
    enum Kind { Down, Press, Up } kind;
    int key;
    Qt::KeyboardModifiers mods;
    const char *text;
    // The decision's expected action and cancel flag for this step, and whether the list is up
    // once the step is done.
    IntelliSenseKeys::Action action;
    bool cancel;
    bool shownAfter;
};

TEST(IntelliSenseKeys, DecisionTable)
{
    using A = IntelliSenseKeys::Action;
    const auto N = Qt::NoModifier;
    struct Script {
        const char *name;
        FileTypes::Mode mode;
        bool intelliOn;
        std::vector<Step> steps;
    };
    // Each script runs on a fresh IntelliSenseKeys, so list state carries from step to step but
    // not between scripts; cancel is true where a script's name says the key is kept and false
    // where it goes on.
    const Script scripts[] = {
        {"lt opens, typing refreshes, Tab inserts and is kept", FileTypes::ModeHTML, true,
         {{Step::Press, 0, N, "<", A::Show, false, true},
          {Step::Up, Qt::Key_Less, N, "", A::Refresh, false, true},
          {Step::Press, 0, N, "t", A::None, false, true},
          {Step::Down, Qt::Key_Tab, N, "", A::Insert, true, false},
          {Step::Up, Qt::Key_Tab, N, "", A::None, false, false}}},
        {"Enter inserts like Tab and is kept", FileTypes::ModeHTML, true,
         {{Step::Press, 0, N, "<", A::Show, false, true},
          {Step::Down, Qt::Key_Return, N, "", A::Insert, true, false}}},
        {"keypad Enter too", FileTypes::ModeHTML, true,
         {{Step::Press, 0, N, "<", A::Show, false, true},
          {Step::Down, Qt::Key_Enter, Qt::KeypadModifier, "", A::Insert, true, false}}},
        {"Escape hides and goes on", FileTypes::ModeHTML, true,
         {{Step::Press, 0, N, "<", A::Show, false, true},
          {Step::Down, Qt::Key_Escape, N, "", A::Hide, false, false}}},
        {"slash and gt hide", FileTypes::ModeHTML, true,
         {{Step::Press, 0, N, "<", A::Show, false, true},
          {Step::Press, 0, N, "/", A::Hide, false, false},
          {Step::Press, 0, N, "<", A::Show, false, true},
          {Step::Press, 0, N, ">", A::Hide, false, false}}},
        {"arrows move the list, their release does not filter", FileTypes::ModeHTML, true,
         {{Step::Press, 0, N, "<", A::Show, false, true},
          {Step::Down, Qt::Key_Down, N, "", A::SelectNext, true, true},
          {Step::Up, Qt::Key_Down, N, "", A::None, false, true},
          {Step::Down, Qt::Key_Down, N, "", A::SelectNext, true, true},
          {Step::Up, Qt::Key_Down, N, "", A::None, false, true},
          {Step::Down, Qt::Key_Up, N, "", A::SelectPrev, true, true},
          {Step::Down, Qt::Key_A, N, "", A::None, false, true},
          {Step::Up, Qt::Key_A, N, "", A::Refresh, false, true}}},
        {"keys without a list go on", FileTypes::ModeHTML, true,
         {{Step::Down, Qt::Key_Tab, N, "", A::None, false, false},
          {Step::Down, Qt::Key_Return, N, "", A::None, false, false},
          {Step::Down, Qt::Key_Down, N, "", A::None, false, false},
          {Step::Up, Qt::Key_A, N, "", A::None, false, false}}},
        {"modifiers leave the list alone", FileTypes::ModeHTML, true,
         {{Step::Press, 0, N, "<", A::Show, false, true},
          {Step::Down, Qt::Key_Tab, Qt::ShiftModifier, "", A::None, false, true},
          {Step::Down, Qt::Key_Tab, Qt::ControlModifier, "", A::None, false, true}}},
        {"style sheet: no list", FileTypes::ModeCSS, true,
         {{Step::Press, 0, N, "<", A::None, false, false}}},
        {"IntelliSense off: no list", FileTypes::ModeHTML, false,
         {{Step::Press, 0, N, "<", A::None, false, false}}},
        {"typed umlaut becomes its entity", FileTypes::ModeHTML, true,
         {{Step::Press, 0, N, "\xc3\xa4", A::InsertEntity, true, false}}},
        {"umlaut in a script document is typed", FileTypes::ModeJava, true,
         {{Step::Press, 0, N, "\xc3\xa4", A::None, false, false}}},
    };
    for (const Script &s : scripts) {
        IntelliSenseKeys keys;
        keys.setMode(s.mode);
        keys.setIntelliOn(s.intelliOn);
        int i = 0;
        for (const Step &st : s.steps) {
            IntelliSenseKeys::Decision d;
            if (st.kind == Step::Down)
                d = keys.keyDown(st.key, st.mods);
            else if (st.kind == Step::Press)
                d = keys.keyPress(QString::fromUtf8(st.text));
            else
                d = keys.keyUp(st.key);
            // The step index in the message points to the failing step of the named script.
            EXPECT_EQ(d.action, st.action) << s.name << " step " << i;
            EXPECT_EQ(d.cancel, st.cancel) << s.name << " step " << i;
            EXPECT_EQ(keys.listShown(), st.shownAfter) << s.name << " step " << i;
            ++i;
        }
    }
}

TEST(IntelliSenseKeys, EntityTextAndRefresh)
{
    IntelliSenseKeys keys;
    keys.setMode(FileTypes::ModeHTML);
    // In HTML a typed ä comes back as its named entity, until setConvSpecChar(false) turns that
    // off.
    EXPECT_EQ(keys.keyPress(QStringLiteral("\u00e4")).entity, "&auml;");
    keys.setConvSpecChar(false);
    EXPECT_EQ(keys.keyPress(QStringLiteral("\u00e4")).action, IntelliSenseKeys::Action::None);

    keys.keyPress(QStringLiteral("<"));
    // While the list is up, refresh with tag text keeps refreshing; empty text hides the list, and
    // so does true as the first argument together with the finished tag <table>.
    EXPECT_EQ(keys.refresh(false, QStringLiteral("<ta")).action,
              IntelliSenseKeys::Action::Refresh);
    EXPECT_TRUE(keys.listShown());
    // Deleting back past the "<" leaves no tag: the list goes.
    EXPECT_EQ(keys.refresh(false, QString()).action, IntelliSenseKeys::Action::Hide);
    EXPECT_FALSE(keys.listShown());
    keys.keyPress(QStringLiteral("<"));
    EXPECT_EQ(keys.refresh(true, QStringLiteral("<table>")).action,
              IntelliSenseKeys::Action::Hide);
}

TEST(IntelliSenseKeys, CtrlArmsLinkFollowingInHtmlAndStyleSheetsOnly)
{
    struct Row { const char *name; FileTypes::Mode mode; Qt::KeyboardModifiers mods; bool armed; };
    const Row rows[] = {
        {"html", FileTypes::ModeHTML, Qt::ControlModifier, true},
        {"style sheet", FileTypes::ModeCSS, Qt::ControlModifier, true},
        {"script", FileTypes::ModeJava, Qt::ControlModifier, false},
        {"ctrl shift", FileTypes::ModeHTML, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    // Control pressed with the Control modifier alone arms link following in HTML and CSS, but not
    // in a script mode or with Shift added; releasing Control disarms it.
    for (const Row &r : rows) {
        IntelliSenseKeys keys;
        keys.setMode(r.mode);
        keys.keyDown(Qt::Key_Control, r.mods);
        EXPECT_EQ(keys.ctrlClick(), r.armed) << r.name;
        keys.keyUp(Qt::Key_Control);
        EXPECT_FALSE(keys.ctrlClick()) << r.name;
    }
    IntelliSenseKeys keys;
    keys.setMode(FileTypes::ModeHTML);
    keys.keyDown(Qt::Key_Control, Qt::ControlModifier);
    keys.keyDown(Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(keys.ctrlClick()) << "a plain key clears it";
}

TEST(FindReplace, GotoLineAcceptsOneToLineCount)
{
    struct Row { const char *name; const char *typed; int lines; int line; };
    // Typed numbers count from 1 and come back counting from 0, and blanks around them are
    // allowed; 0, anything past the count, negative numbers, text, empty input and a number too
    // big for int are refused.
    const Row rows[] = {
        {"first", "1", 10, 0}, {"last", "10", 10, 9}, {"blanks", " 4 ", 10, 3},
        {"zero", "0", 10, -1}, {"past the end", "11", 10, -1}, {"negative", "-2", 10, -1},
        {"text", "abc", 10, -1}, {"empty", "", 10, -1}, {"huge", "99999999999999", 10, -1},
    };
    for (const Row &r : rows) {
        QString message;
        const std::optional<int> line =
            FindReplace::gotoLine(QString::fromUtf8(r.typed), r.lines, &message);
        EXPECT_EQ(line.value_or(-1), r.line) << r.name;
        // A message is written exactly when no line is returned.
        EXPECT_EQ(message.isEmpty(), line.has_value()) << r.name;
    }
}

TEST(FindReplace, OptionsRoundTripThroughTheSettingsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    // With no settings file, both options read as their defaults.
    EXPECT_EQ(FindReplace::readOptions(ini), FindReplace::Options{});
    FindReplace::writeOptions(ini, {true, false});
    // The first field is Match case and the second Whole word, as the hand-written file below
    // shows.
    EXPECT_EQ(FindReplace::readOptions(ini), (FindReplace::Options{true, false}));
    // Any non-zero number is on, as flags written by a menu ("-1") are.
    TestEnv::writeAll(ini, "[FindReplace]\r\nMatchCase=0\r\nWholeWord=-1\r\n");
    EXPECT_EQ(FindReplace::readOptions(ini), (FindReplace::Options{false, true}));
}

TEST(FindReplace, InitialTextIsASingleLineSelectionElseTheLastSearch)
{
    EXPECT_EQ(FindReplace::initialFindText("word", "last"), "word");
    // A selection that reaches over a line break is not used as search text, and neither is an
    // empty one; the last search takes their place.
    EXPECT_EQ(FindReplace::initialFindText("two\r\nlines", "last"), "last");
    EXPECT_EQ(FindReplace::initialFindText("", "last"), "last");
}

TEST(InsertFromFile, ReadsTextFilesInEitherEncoding)
{
    QTemporaryDir dir;
    struct Row { const char *name; QByteArray bytes; QString text; };
    // Valid UTF-8 is decoded and its BOM dropped; bytes that are not valid UTF-8 are read as
    // Windows-1252, as the expected ä and euro sign show; an empty file reads as ok and empty.
    const Row rows[] = {
        {"utf-8", "<p>\xc3\xa4</p>\r\n", QStringLiteral("<p>\u00e4</p>\r\n")},
        {"bom dropped", "\xef\xbb\xbfx", QStringLiteral("x")},
        {"windows-1252", "\xe4\x80", QStringLiteral("\u00e4\u20ac")},
        {"empty", "", QString()},
    };
    for (const Row &r : rows) {
        const QString path = dir.filePath(QString::fromUtf8(r.name));
        TestEnv::writeAll(path, r.bytes);
        const InsertFromFile::Result res = InsertFromFile::read(path);
        EXPECT_TRUE(res.ok) << r.name;
        EXPECT_EQ(res.text, r.text) << r.name;
    }
}

TEST(InsertFromFile, FailuresCarryANumberAndADescription)
{
    QTemporaryDir dir;
    // A GIF header with NUL bytes makes a file that is not read as text.
    TestEnv::writeAll(dir.filePath("bin"), QByteArray("GIF89a\0\0\x01", 9));
    // A missing file, a directory and a binary file each fail with a non-zero number and a
    // description.
    for (const QString &path : {dir.filePath("missing.htm"), dir.path(), dir.filePath("bin")}) {
        const InsertFromFile::Result r = InsertFromFile::read(path);
        EXPECT_FALSE(r.ok) << qPrintable(path);
        EXPECT_NE(r.errorNumber, 0) << qPrintable(path);
        EXPECT_FALSE(r.errorDescription.isEmpty()) << qPrintable(path);
    }
    // Number and description each go on their own CRLF line, indented four blanks.
    EXPECT_EQ(InsertFromFile::errorMessage(2, "No such file"),
              "Can't insert this file.\r\n    Errornumber: 2\r\n    Errordescription: "
              "No such file");
}


} // namespace

TEST(FindReplace, DialogMovesOffTheLineOfTheMatch)
{
    const QRect area(0, 0, 1000, 800);
    const QRect dialog(300, 300, 400, 150);   // covers lines from 300 to 449
    // The dialog keeps its x and moves 8 pixels clear of the line: below it to 320 + 16 + 8 = 344,
    // above it to 430 - 8 - 150 = 272; at 100, above would be off the top, so it goes below to 116
    // + 8 = 124; at 700, below would pass 800, so it goes above to 700 - 8 - 150 = 542.
    struct Row {
        const char *name;
        QRect line;
        QPoint expected;
    } rows[] = {
        {"line not covered stays", QRect(0, 500, 1000, 16), {300, 300}},
        {"line under the top edge: just below it", QRect(0, 320, 1000, 16), {300, 336 + 8}},
        {"line over the bottom edge: just above it", QRect(0, 430, 1000, 16),
         {300, 430 - 8 - 150}},
        {"no room above", QRect(0, 100, 1000, 16), {300, 124}},
        {"no room below", QRect(0, 700, 1000, 16), {300, 542}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QRect moved(r.line.top() == 100 || r.line.top() == 700
                              ? QPoint(300, r.line.top() - 50) : dialog.topLeft(),
                          dialog.size());
        const QPoint at = FindReplace::clearOfMatch(moved, r.line, area);
        EXPECT_EQ(at, r.expected);
        // Every row must end up clear of the line and wholly on the screen.
        EXPECT_FALSE(QRect(at, dialog.size()).intersects(r.line));
        EXPECT_TRUE(area.contains(QRect(at, dialog.size())));
    }
    // A screen too low for either side: the side with more room, inside the screen.
    const QPoint at = FindReplace::clearOfMatch(QRect(0, 0, 400, 300), QRect(0, 200, 800, 16),
                                                QRect(0, 0, 800, 400));
    // The dialog is 300 tall and the line is at 200 on a 400-high screen: above has 200 pixels and
    // below has 184, so it goes above, clamped to 0, and still overlaps the line.
    EXPECT_EQ(at, QPoint(0, 0));
}
