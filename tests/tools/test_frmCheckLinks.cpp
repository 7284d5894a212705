// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check Links" window on a page in a temporary folder: rows, colours, caption, the
// Lycos question, a click on a row and sorting by a column.
#include "markup/PrintQString.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"
#include "tools/frmCheckLinks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records one call of the page's showLine callback.
struct Shown {
    int line;
    QString address;
};

class CheckLinksWindow : public ::testing::Test {
protected:
    // index.htm is the checked document's own file and holds the anchor "here". other.htm holds
    // only "top1", so "#nope" is missing at first. root ends with a slash so names can be appended
    // directly.
    void SetUp() override
    {
        root = m_dir.path() + u'/';
        TestEnv::writeAll(root + "index.htm", "<p id=\"here\">saved</p>");
        TestEnv::writeAll(root + "other.htm", "<h1 id=\"top1\">x</h1>");
    }
    // fileName always names index.htm in the temporary folder. text returns the markup captured by
    // value, and showLine appends each call to shown.
    frmCheckLinks::Page page(const QString &text)
    {
        frmCheckLinks::Page p;
        p.fileName = [this] { return root + "index.htm"; };
        p.text = [text] { return text; };
        p.showLine = [this](int line, const QString &address) {
            shown.append({line, address});
        };
        return p;
    }
    // Reads one column of every top-level row in the list's current display order.
    QStringList column(QTreeWidget *list, int c)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out.append(list->topLevelItem(i)->text(c));
        return out;
    }

    QTemporaryDir m_dir;
    QString root;
    // The tests queue answers on it and then read back which questions were asked.
    ScriptedPrompter prompter;
    QList<Shown> shown;
};

TEST_F(CheckLinksWindow, ChecksTheDocumentWhenAsked)
{
    // Six links are listed. "Other.htm" differs from the file only in case, "gone.htm" is missing,
    // and "#nope" is not in other.htm. One link is external, "#here" points into the document
    // itself, and the img src counts as a link too; the id on the first p does not.
    const QString text = QStringLiteral(
        "<p id=\"here\">\n<a href=\"Other.htm\">Case</a>\n<a href=\"gone.htm\">Gone</a>\n"
        "<a href=\"other.htm#nope\">Anchor</a>\n<a href=\"https://example.org/\">Web</a>\n"
        "<a href=\"#here\">Here</a>\n<img src=\"other.htm\">");
    frmCheckLinks form(page(text));
    QTreeWidget *list = form.lvLinks();
    EXPECT_EQ(list->topLevelItemCount(), 0) << "nothing runs before the button";
    EXPECT_EQ(list->headerItem()->text(frmCheckLinks::ColRef), QStringLiteral("Ref"));

    QAction *check = form.tbCheck()->findChild<QAction *>(QStringLiteral("Check"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->toolTip(), QStringLiteral("Check Document now"));
    check->trigger();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Check Links - [6 Links found]"));
    EXPECT_EQ(column(list, frmCheckLinks::ColName),
              QStringList({"Case", "Gone", "Anchor", "Web", "Here", "other.htm"}));
    EXPECT_EQ(column(list, frmCheckLinks::ColComment),
              QStringList({"Differences between upper and lower case spelling.",
                           "File not found.", "Target not found.", "Skip external Links", "OK.",
                           "OK."}));
    EXPECT_EQ(column(list, frmCheckLinks::ColType),
              QStringList({"file", "file", "file", "www", "file", "file"}));
    // A relative link is resolved against the document's folder, giving the full path of the
    // missing page.
    EXPECT_EQ(list->topLevelItem(1)->text(frmCheckLinks::ColWholePath), root + "gone.htm");
    // The colours are checked per state. The missing file is red in the name column, and the case
    // difference is marked in the comment column. The skipped external link gets another colour,
    // and a working link is green with a bold name.
    EXPECT_EQ(list->topLevelItem(1)->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(list->topLevelItem(0)->foreground(4).color(), QColor(160, 160, 0));
    EXPECT_EQ(list->topLevelItem(3)->foreground(4).color(), QColor(0, 0, 255));
    EXPECT_EQ(list->topLevelItem(4)->foreground(4).color(), QColor(0, 170, 0));
    EXPECT_TRUE(list->topLevelItem(4)->font(0).bold());
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));

    // A click on a row shows its line; closing ends the highlight.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Row 2 is the "Anchor" link on the third line of the markup. Its line and its address as
    // written go to showLine.
    const QRect r = list->visualItemRect(list->topLevelItem(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].line, 3);
    EXPECT_EQ(shown[0].address, QStringLiteral("other.htm#nope"));

    // The missing page is written and its anchor added: the next check sees both.
    TestEnv::writeAll(root + "gone.htm", "<p>now here</p>");
    TestEnv::writeAll(root + "other.htm", "<h1 id=\"nope\">x</h1>");
    check->trigger();
    EXPECT_EQ(list->topLevelItem(1)->text(frmCheckLinks::ColComment), QStringLiteral("OK."));
    EXPECT_EQ(list->topLevelItem(2)->text(frmCheckLinks::ColComment), QStringLiteral("OK."));

    // Closing the window calls showLine once more, with line -1.
    form.reject();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].line, -1);
}

TEST_F(CheckLinksWindow, HeaderClickSortsAndTurnsTheOrderRound)
{
    frmCheckLinks form(page(QStringLiteral(
        "<a href=\"b.htm\">B</a><a href=\"c.htm\">C</a><a href=\"a.htm\">A</a>")));
    form.RunCheck();
    QTreeWidget *list = form.lvLinks();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(column(list, 0), QStringList({"B", "C", "A"})) << "page order first";
    QHeaderView *h = list->header();
    // Five pixels into the first section, at half the header height, is a point inside the Name
    // header.
    const QPoint nameHeader(h->sectionViewportPosition(0) + 5, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, nameHeader);
    EXPECT_EQ(column(list, 0), QStringList({"A", "B", "C"}));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, nameHeader);
    EXPECT_EQ(column(list, 0), QStringList({"C", "B", "A"}));
    // The new check fills the list again but keeps the descending sort chosen by the second click.
    form.RunCheck();
    EXPECT_EQ(column(list, 0), QStringList({"C", "B", "A"})) << "a new check keeps the order";
}

TEST_F(CheckLinksWindow, LycosQuestion)
{
    const QString text = QStringLiteral(
        "<a href=\"http://www.lycos.com/?q=x\">L</a><a href=\"other.htm\">O</a>");
    frmCheckLinks form(page(text));
    // Answering Yes leaves one of the two links counted; answering No counts both.
    prompter.answer(Prompter::Yes);
    form.RunCheck();
    EXPECT_EQ(prompter.messages(),
              QStringList({"Is it possible that the Document is a Lycos Query?"}));
    EXPECT_EQ(prompter.asked()[0].buttons, int(Prompter::YesNo));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Check Links - [1 Links found]"));
    // The recorded questions are cleared, so the second run starts with an empty record.
    prompter.clear();
    prompter.answer(Prompter::No);
    form.RunCheck();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Check Links - [2 Links found]"));
}

} // namespace

TEST_F(CheckLinksWindow, TheListIsCopiedAndSavedAsText)
{
    frmCheckLinks form(page(QStringLiteral("<a href=\"gone.htm\">Gone</a>\n"
                                           "<a href=\"other.htm\">Here</a>")));
    form.tbCheck()->findChild<QAction *>(QStringLiteral("Check"))->trigger();
    QTreeWidget *list = form.lvLinks();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Looks up a named action on the list. A missing one is reported as a failure, and the lookup
    // still returns null.
    auto action = [list](const char *name) {
        QAction *a = list->findChild<QAction *>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    // The columns are separated by tabs and every line ends with "\n", the header included.
    const QString header = "Name\tRef\tPath\tType\tComment\n";
    // Because the text ends with a line break, splitting gives an empty last piece: n rows make n
    // + 2 pieces.
    auto lines = [] { return QApplication::clipboard()->text().split(u'\n'); };
    // Only the second row, "Here", is selected, so actCopy must copy just that row and ignore the
    // first.
    list->topLevelItem(1)->setSelected(true);
    list->topLevelItem(0)->setSelected(false);
    action("actCopy")->trigger();
    QStringList copied = lines();
    ASSERT_EQ(copied.size(), 3);   // header, the selected row, the last line break
    EXPECT_EQ(copied.at(0) + u'\n', header);
    EXPECT_TRUE(copied.at(1).startsWith("Here\tother.htm\t")) << qPrintable(copied.at(1));
    EXPECT_TRUE(copied.at(1).endsWith("\tfile\tOK.")) << qPrintable(copied.at(1));
    action("actCopyAll")->trigger();
    copied = lines();
    // Copy All takes both rows whatever is selected, in list order, so "Gone" comes first.
    ASSERT_EQ(copied.size(), 4);
    EXPECT_TRUE(copied.at(1).startsWith("Gone\tgone.htm\t"));
    EXPECT_TRUE(copied.at(1).endsWith("\tfile\tFile not found."));
    const QString all = QApplication::clipboard()->text();

    // Saved as UTF-8 where the user says; a folder that cannot be written is named.
    const QString saved = root + "links.txt";
    // The queued answer is used as the file name the user picks.
    prompter.answer(saved);
    action("actSaveText")->trigger();
    // The file holds exactly the Copy All text, encoded as UTF-8.
    EXPECT_EQ(TestEnv::readAll(saved), all.toUtf8());
    // The parent folder does not exist, so saving fails and an error message is shown. That
    // message is answered with Ok.
    prompter.answer(root + "missing/links.txt");
    prompter.answer(Prompter::Ok, QStringLiteral("Can't save file"));
    action("actSaveText")->trigger();
    // Three prompts in all: two file-name questions and the one error message.
    EXPECT_EQ(prompter.asked().size(), 3);
}
