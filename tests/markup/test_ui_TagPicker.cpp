// SPDX-License-Identifier: GPL-3.0-or-later
// The tag picker: lists filled from their files, type-ahead, "Insert immediately", Enter and
// the texts handed to the insertion.
#include "markup/TagPickerWidget.h"

#include "PrintQString.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include "base/mINI.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary directory holding both list files, a prompter that records what
// would be shown to the user, and a picker built by make() with a spy on each insertion signal.
struct PickerFixture : ::testing::Test {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    // The ini path is derived from dir, so dir must stay declared above this member; members are
    // initialised in declaration order.
    QString ini = dir.filePath("pmop.ini");
    std::unique_ptr<TagPickerWidget> picker;
    // Recreated with every picker, so each spy holds only the insertions of the current picker;
    // inserted() reads both.
    std::unique_ptr<QSignalSpy> wraps, ones;

    void SetUp() override
    {
        // The picker receives this subdirectory as its list folder in make(), so both list files
        // are written there.
        QDir(dir.path()).mkpath("config");
        // Unsorted on purpose: list 0 sorts, list 1 keeps the file's order.
        TestEnv::writeAll(dir.filePath("config/Tags.txt"),
                          "// tags\n"
                          "tt-text\n"
                          "<TABLE>    </TABLE>\n"
                          "\n"
                          "<br>\n"
                          "<B>    </B>\n"
                          "&nbsp;\n"
                          "<A HREF=\"\">    </A>    more\n");
        // Each entry holds an opening and a closing part separated by four blanks; the tests below
        // expect "(    )" to be handed on as "(" and ")".
        TestEnv::writeAll(dir.filePath("config/braces.txt"), "[    ]\n(    )\n");
        // A fatal assertion inside make() returns only from make(); the test body then goes on
        // with whatever picker exists.
        make();
    }
    void make()
    {
        // Lists are read from the config folder and settings from the ini file, whose path need
        // not exist yet.
        picker = std::make_unique<TagPickerWidget>(dir.filePath("config"), ini);
        wraps = std::make_unique<QSignalSpy>(picker.get(), &TagPickerWidget::insertWrap);
        ones = std::make_unique<QSignalSpy>(picker.get(), &TagPickerWidget::insertOne);
        // Shown and exposed so that popups, focus and key clicks act on real windows, as they do
        // for the user.
        picker->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    }
    // Index 0 is the list filled from Tags.txt (tool tip "Tags"), and index 1 the one filled from
    // braces.txt.
    QComboBox *list(int i) { return picker->cboTags(i); }
    QStringList items(int i)
    {
        QStringList out;
        for (int k = 0; k < list(i)->count(); ++k)
            out << list(i)->itemText(k);
        return out;
    }
    // Everything handed to the insertion so far: "wrap:open|close" or "one:text".
    QStringList inserted()
    {
        // All wraps are listed before all single texts, so the result does not show the order
        // across the two kinds; each test expects at most one insertion at a time.
        QStringList out;
        for (const QList<QVariant> &w : *wraps)
            out << "wrap:" + w.at(0).toString() + "|" + w.at(1).toString();
        for (const QList<QVariant> &o : *ones)
            out << "one:" + o.at(0).toString();
        return out;
    }
};

} // namespace

// Lines starting with "//" and blank lines are dropped. List 0 sorts without regard to case:
// "<br>" lands between "<B>" and "<TABLE>", where a case-sensitive order would put it after
// "<TABLE>".
TEST_F(PickerFixture, ListsFillOnFirstDropDownTagsSortedBracesInFileOrder)
{
    EXPECT_EQ(list(0)->count(), 0) << "nothing is read before the list is used";
    // Opening the drop-down is what fills the list, so it is opened and closed once per list.
    list(0)->showPopup();
    list(0)->hidePopup();
    list(1)->showPopup();
    list(1)->hidePopup();
    EXPECT_EQ(items(0), QStringList({"&nbsp;", "<A HREF=\"\">    </A>    more", "<B>    </B>",
                                     "<br>", "<TABLE>    </TABLE>", "tt-text"}));
    // In file order "[" stays first; sorting would have put "(" (0x28) ahead of "[" (0x5B).
    EXPECT_EQ(items(1), QStringList({"[    ]", "(    )"}));
    EXPECT_EQ(list(0)->currentIndex(), -1) << "filling chooses nothing";
    EXPECT_EQ(list(0)->toolTip(), "Tags");
    EXPECT_EQ(picker->chkSofortTags()->text(), "Insert immediately");
    EXPECT_TRUE(prompter.messages().isEmpty());

    // Filled once: a changed file is not read again.
    TestEnv::writeAll(dir.filePath("config/braces.txt"), "{    }\n");
    // braces.txt now holds a single line, yet the list still has two entries: it is read only on
    // the first drop-down.
    list(1)->showPopup();
    list(1)->hidePopup();
    EXPECT_EQ(items(1).size(), 2);
}

// The shipped lists are read from the source tree named by PM_SOURCE_DIR, so this test needs that
// variable set.
TEST_F(PickerFixture, DroppedDownListsShowTheShippedEntriesWhole)
{
    for (const char *name : {"Tags.txt", "braces.txt"}) {
        QFile::remove(dir.filePath(QStringLiteral("config/") + name));
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("PM_SOURCE_DIR") + "/data/config/" + name,
                                dir.filePath(QStringLiteral("config/") + name)));
    }
    // Rebuilt after swapping the files; the picker from SetUp never opened its lists, so it had
    // not read them.
    make();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        list(i)->showPopup();
        QAbstractItemView *view = list(i)->view();
        // The popup must be exposed before its viewport has its final width.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        ASSERT_GT(list(i)->count(), 0);
        // The widest entry is wider than the box, and the open list still shows it whole.
        EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0));
        list(i)->hidePopup();
    }
    // Checks the premise of the loop: without an entry wider than the box, the width check above
    // would prove nothing.
    EXPECT_GT(list(0)->view()->sizeHintForColumn(0), list(0)->width());
}

TEST_F(PickerFixture, TypingPrefersTagsThenPlainEntriesAndInsertsOnlyWhenAsked)
{
    struct Row {
        const char *name;
        char typed;
        bool immediately;
        QString selected;
        QStringList inserted;
    };
    // A typed character prefers an entry whose text starts with "<" followed by that letter, in
    // any case, and falls back to entries starting with the character itself. With the box
    // checked, the entry is split at its first four blanks only, so "<A HREF=\"\">    </A>
    // more" wraps with "</A>    more" as the closing part.
    const Row rows[] = {
        {"t finds <TABLE> before tt-text", 't', false, "<TABLE>    </TABLE>", {}},
        {"B ignores case and takes the first <b", 'B', false, "<B>    </B>", {}},
        {"& has no tag and takes the plain entry", '&', false, "&nbsp;", {}},
        {"immediately wraps", 't', true, "<TABLE>    </TABLE>", {"wrap:<TABLE>|</TABLE>"}},
        {"immediately, one text", '&', true, "&nbsp;", {"one:&nbsp;"}},
        {"only the first four blanks split", 'a', true, "<A HREF=\"\">    </A>    more",
         {"wrap:<A HREF=\"\">|</A>    more"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh picker per row, so the selection and both spies start empty.
        make();
        picker->chkSofortTags()->setChecked(row.immediately);
        list(0)->setFocus();
        QTest::keyClick(list(0), row.typed);
        EXPECT_EQ(list(0)->currentText(), row.selected);
        EXPECT_EQ(inserted(), row.inserted);
    }

    // A character no entry begins with leaves the choice alone.
    QTest::keyClick(list(0), 'z');
    EXPECT_EQ(list(0)->currentText(), rows[5].selected);

    // Typed into the open list with the box checked: inserted, and the list is open again.
    make();
    picker->chkSofortTags()->setChecked(true);
    list(0)->showPopup();
    // Typed into the popup's view rather than the box, and with the box checked: the insertion
    // happens, then the list reopens and focus returns to the combo box.
    QTest::keyClick(list(0)->view(), 'b');
    EXPECT_EQ(inserted(), QStringList({"wrap:<B>|</B>"}));
    EXPECT_TRUE(list(0)->view()->isVisible());
    EXPECT_EQ(list(0)->window()->focusWidget(), list(0));
    list(0)->hidePopup();
}

TEST_F(PickerFixture, EnterInsertsWithoutTheCheckAndOnceInTheOpenList)
{
    list(0)->setFocus();
    // Unchecked, typing only selects "<B>    </B>"; the following Enter inserts it.
    QTest::keyClick(list(0), 'b');
    EXPECT_TRUE(inserted().isEmpty());
    QTest::keyClick(list(0), Qt::Key_Return);
    EXPECT_EQ(inserted(), QStringList({"wrap:<B>|</B>"}));

    // In the open list, Enter yields exactly one wrap whether or not the box is checked, even
    // though a checked box also inserts on a choice.
    for (bool immediately : {false, true}) {
        SCOPED_TRACE(immediately ? "checked" : "unchecked");
        make();
        picker->chkSofortTags()->setChecked(immediately);
        list(1)->showPopup();
        QAbstractItemView *view = list(1)->view();
        // Row 1 of the braces list is "(    )".
        view->setCurrentIndex(view->model()->index(1, 0));
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_EQ(list(1)->currentText(), "(    )");
        EXPECT_EQ(inserted(), QStringList({"wrap:(|)"}));
    }
}

TEST_F(PickerFixture, ChoosingInsertsWhenCheckedAndButtonsPasteTheDisplayedEntry)
{
    picker->chkSofortTags()->setChecked(true);
    list(1)->showPopup();
    list(1)->hidePopup();
    list(1)->setFocus();
    // From index -1 the Down key selects row 0, and with the box checked this choice inserts it at
    // once.
    QTest::keyClick(list(1), Qt::Key_Down);   // a choice by keyboard, as by the mouse
    ASSERT_EQ(list(1)->currentIndex(), 0);
    EXPECT_EQ(inserted(), QStringList({"wrap:[|]"}));

    wraps->clear();
    // PasteBrace hands on the entry the box displays again; list 0 was never filled and shows
    // nothing, so PasteTag adds nothing.
    picker->PasteBrace();
    picker->PasteTag();   // list 0 shows nothing: nothing to insert, the selection stays
    EXPECT_EQ(inserted(), QStringList({"wrap:[|]"}));

    // Without a document nothing is handed on.
    wraps->clear();
    // With canInsert returning false, not even Enter hands anything on.
    picker->setCanInsert([] { return false; });
    QTest::keyClick(list(1), Qt::Key_Return);
    EXPECT_TRUE(inserted().isEmpty());
}

TEST_F(PickerFixture, ComboLinesFromSettingsAndMissingListFile)
{
    // CboLines in the Settings section of the ini file is read by SetComboLines and becomes the
    // number of rows a drop-down shows.
    mINI::WriteINI(ini, "Settings", "CboLines", "35");
    picker->SetComboLines();
    EXPECT_EQ(list(0)->maxVisibleItems(), 35);

    QFile::remove(dir.filePath("config/Tags.txt"));
    make();
    // The answer is queued before the drop-down, because the missing file is reported while the
    // list fills.
    prompter.answer(Prompter::Ok, QStringLiteral("not found."));
    list(0)->showPopup();
    list(0)->hidePopup();
    // The failed fill leaves the list empty and shows one critical message naming the full path.
    EXPECT_EQ(list(0)->count(), 0);
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().at(0).text,
              "File '" + dir.filePath("config/Tags.txt") + "' not found.");
    EXPECT_EQ(prompter.asked().at(0).icon, Prompter::Critical);
}
