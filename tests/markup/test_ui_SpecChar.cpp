// SPDX-License-Identifier: GPL-3.0-or-later
// The "Special Character" window and FillCombo: lists from their files, insertion by click,
// closing, the kept position and the messages for missing files.
#include "base/AnsiText.h"
#include "markup/FillCombo.h"
#include "markup/frmSpecChar.h"

#include "PrintQString.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include "base/mINI.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SpecCharFixture : ::testing::Test {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    QString ini = dir.filePath("pmop.ini");
    QString table = dir.filePath("SpecChar.txt");
    QWidget owner;

    // The table has a comment line, a blank line and a line with no tab, so only three of its
    // lines become entries.
    void SetUp() override
    {
        // Windows-1252 bytes: 228 is "ä"; the line without a tab is skipped.
        TestEnv::writeAll(table, "// table\r\n38\t&amp;\r\n\r\n228\t&auml;\r\nbad line\r\n"
                                 "160\t&nbsp;\r\n");
    }
    // Returns the item's rectangle in viewport coordinates, which is what the mouse helpers need
    // when events are sent to the viewport.
    QRect itemRect(frmSpecChar &w, int row)
    {
        QListWidget *list = w.lstSpecChar();
        return list->visualItemRect(list->item(row));
    }
};

int dpi(const QWidget &w)
{
    // Logical DPI converts twips to pixels: 1440 twips are one inch, so 1440 twips equal d pixels.
    return static_cast<int>(w.screen()->logicalDotsPerInch());
}

} // namespace

TEST_F(SpecCharFixture, ListsTheTableAndAClickInsertsTheEntityWithoutClosing)
{
    frmSpecChar w(table, ini, &owner);
    QSignalSpy inserts(&w, &frmSpecChar::insertText);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Special Character");
    // The window must be a tool window parented to owner.
    EXPECT_TRUE(w.windowFlags() & Qt::Tool);
    EXPECT_EQ(w.parentWidget(), &owner);
    QListWidget *list = w.lstSpecChar();
    ASSERT_EQ(list->count(), 3);
    // Each entry shows the character for its code, a tab, then the entity; 38 gives & and 160 a
    // no-break space.
    EXPECT_EQ(list->item(0)->text(), "&\t&amp;");
    EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("\u00e4\t&auml;"));
    EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("\u00a0\t&nbsp;"));

    // A single click inserts the entity of the clicked row and leaves the window open.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemRect(w, 1).center());
    EXPECT_EQ(inserts.size(), 1);
    EXPECT_EQ(inserts.at(0).at(0).toString(), "&auml;");
    EXPECT_TRUE(w.isVisible());

    // Enter does what a click does.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(inserts.size(), 2);
    EXPECT_EQ(inserts.at(1).at(0).toString(), "&amp;");
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST_F(SpecCharFixture, DoubleClickInsertsOnceAndClosesEscCloses)
{
    frmSpecChar w(table, ini, &owner);
    QSignalSpy inserts(&w, &frmSpecChar::insertText);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QPoint at = itemRect(w, 2).center();
    QTest::mouseClick(w.lstSpecChar()->viewport(), Qt::LeftButton, {}, at);
    // A double click arrives after a single click, so more than one insert may occur; each value
    // is checked rather than the count.
    QTest::mouseDClick(w.lstSpecChar()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(w.isVisible());
    ASSERT_GE(inserts.size(), 1);
    for (const QList<QVariant> &i : inserts)
        EXPECT_EQ(i.at(0).toString(), "&nbsp;");

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(w.lstSpecChar(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SpecCharFixture, PositionComesFromWindowsSectionInTwipsAndIsWrittenOnClose)
{
    {
        frmSpecChar w(table, ini, &owner);
        const int d = dpi(w);
        // With no settings, each axis defaults to 500 twips; at 96 DPI that is 500*96/1440 = 33
        // pixels.
        EXPECT_EQ(w.pos(), QPoint(500 * d / 1440, 500 * d / 1440)) << "default 500 twips";
    }
    mINI::WriteINI(ini, "Windows", "SpecCharLeft", "1440");
    mINI::WriteINI(ini, "Windows", "SpecCharTop", "2880");
    frmSpecChar w(table, ini, &owner);
    const int d = dpi(w);
    // 1440 and 2880 twips are one and two inches.
    EXPECT_EQ(w.pos(), QPoint(d, 2 * d));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Half an inch and three inches, which close writes back as 720 and 4320 twips.
    w.move(d / 2, 3 * d);
    w.close();
    EXPECT_EQ(mINI::GetINIString(ini, "Windows", "SpecCharLeft", ""), "720");
    EXPECT_EQ(mINI::GetINIString(ini, "Windows", "SpecCharTop", ""), "4320");
}

TEST_F(SpecCharFixture, MissingTableIsReportedAndTheListStaysEmpty)
{
    const QString gone = dir.filePath("config/SpecChar.txt");
    prompter.answer(Prompter::Ok, QStringLiteral("Can't find file"));
    frmSpecChar w(gone, ini, &owner);
    EXPECT_EQ(w.lstSpecChar()->count(), 0);
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().at(0).text, "Can't find file '" + gone + ".");
    EXPECT_EQ(prompter.asked().at(0).icon, Prompter::Critical);
}

TEST(FillCombo, FillsInFileOrderSortsOnlySortedBoxesAndReportsAMissingFile)
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString file = dir.filePath("lang.txt");
    // Comment, blank and whitespace-only lines are dropped, but leading spaces of real entries are
    // kept, as " de" shows.
    TestEnv::writeAll(file, "// languages\r\n\r\n   \r\nen\r\n de\r\nFr\r\nbe\r\n");
    QComboBox box;
    box.addItem("old");
    ASSERT_TRUE(mMain::FillCombo(file, &box));
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    // The earlier "old" item is gone, so filling replaces what the box held.
    EXPECT_EQ(items, QStringList({"en", " de", "Fr", "be"}));

    QComboBox sorted;
    mMain::SetComboSorted(&sorted, true);
    mMain::FillCombo(file, &sorted);
    items.clear();
    for (int i = 0; i < sorted.count(); ++i)
        items << sorted.itemText(i);
    // The sorted order ignores case: " de" comes first because a space sorts before letters, and
    // "Fr" falls after "en".
    EXPECT_EQ(items, QStringList({" de", "be", "en", "Fr"}));
    EXPECT_TRUE(prompter.asked().isEmpty());

    const QString gone = dir.filePath("metae.txt");
    prompter.answer(Prompter::Ok, QStringLiteral("not found."));
    EXPECT_FALSE(mMain::FillCombo(gone, &box));
    // Still the four items from the first fill.
    EXPECT_EQ(box.count(), 4) << "the box is left as it was";
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().at(0).text, "File '" + gone + "' not found.");
    EXPECT_EQ(prompter.asked().at(0).icon, Prompter::Critical);
    EXPECT_EQ(prompter.asked().at(0).buttons, Prompter::OkOnly);
}

// A damaged list file with a line of megabytes would stall the list that shows it (measuring
// the line): such lines are skipped and one message says so, however many there are. A line
// of exactly the bound is an entry.
TEST(ListFiles, OverlongLinesAreSkippedWithOneMessage)
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    // One character past the bound makes a line overlong, while exactly the bound is still kept.
    const QByteArray huge(AnsiText::MaxListEntry + 1, 'x');
    const QString atLimit(AnsiText::MaxListEntry, u'y');
    for (const char *name : {"Tags.txt", "braces.txt"}) {
        SCOPED_TRACE(name);
        prompter.clear();
        const QString path = dir.filePath(name);
        // Two overlong lines, one bare and one in angle brackets, so the single message counts 2.
        TestEnv::writeAll(path, "<A>\r\n" + huge + "\r\n" + atLimit.toLatin1() + "\r\n<B>\r\n<"
                                    + huge + ">\r\n");
        QComboBox box;
        prompter.answer(Prompter::Ok, QStringLiteral("2 lines longer than"));
        ASSERT_TRUE(mMain::FillCombo(path, &box));
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        EXPECT_EQ(items, QStringList({"<A>", atLimit, "<B>"}));
        ASSERT_EQ(prompter.asked().size(), 1);
        EXPECT_EQ(prompter.asked().at(0).text, AnsiText::overlongLinesMessage(path, 2));
        EXPECT_TRUE(prompter.asked().at(0).text.contains("2 lines"));
        // An overlong line gets a warning icon, not the critical one used for a missing file.
        EXPECT_EQ(prompter.asked().at(0).icon, Prompter::Exclamation);
    }

    prompter.clear();
    const QString table = dir.filePath("SpecChar.txt");
    // The second line is overlong and is skipped; the first and third are kept.
    TestEnv::writeAll(table, "38\t&amp;\r\n65\t&" + huge + ";\r\n228\t&auml;\r\n");
    QWidget owner;
    prompter.answer(Prompter::Ok, QStringLiteral("a line longer than"));
    frmSpecChar w(table, dir.filePath("pmop.ini"), &owner);
    EXPECT_EQ(w.lstSpecChar()->count(), 2);
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().at(0).text, AnsiText::overlongLinesMessage(table, 1));
}
