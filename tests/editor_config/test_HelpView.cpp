// SPDX-License-Identifier: GPL-3.0-or-later
// Opening help: our pages at their anchors, F1 in a dialog, "Help" on a word, failures.
#include "base/mMain.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/frmHelp.h"
#include "editor_config/mHelpView.h"
#include "platform/EditControl.h"

#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// The help pages are read from the source tree, so the PM_SOURCE_DIR environment variable must be
// set for these tests.
QString helpDir() { return qEnvironmentVariable("PM_SOURCE_DIR") + "/data/help/"; }

// These are the context numbers the tests expect both help pages to have anchors for.
const int kContexts[] = {21, 23, 56, 57, 58, 59, 60, 61, 63, 65, 66, 69, 71};

} // namespace

// Each context anchor must appear both as an id and as a name attribute in each of the two pages.
TEST(HelpView, EveryContextHasItsAnchorInBothPages)
{
    for (const char *page : {"pennimore.html", "pmctx.html"}) {
        const QString text = QString::fromUtf8(TestEnv::readAll(helpDir() + page));
        ASSERT_FALSE(text.isEmpty()) << page;
        for (int ctx : kContexts) {
            const QString anchor = mHelp::contextAnchor(ctx);
            EXPECT_TRUE(text.contains("id=\"" + anchor + "\"")) << page << ' ' << ctx;
            EXPECT_TRUE(text.contains("name=\"" + anchor + "\"")) << page << ' ' << ctx;
        }
    }
}

// A context shown through ShowHelp opens the main help file at its ctx anchor. One frmHelp
// instance is reused by every call that follows, so its file and anchor show what the latest call
// opened.
TEST(HelpView, HelpButtonAndF1OpenTheRightPageAtTheAnchor)
{
    mHelpView::SetHelpFilePath(helpDir() + "pennimore.html");
    mMain::SetContextHelpFile(helpDir() + "pmctx.html");
    mHelpView::ShowHelp(mHelp::CtxOptions);
    frmHelp *help = frmHelp::instance();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->file(), helpDir() + "pennimore.html");
    EXPECT_EQ(help->anchor(), "ctx21");
    // The plain text is checked as well, to show that the page was loaded and not only its name
    // recorded.
    EXPECT_TRUE(help->browser()->toPlainText().contains("Helpfiles"));

    QDialog dialog;
    mHelpView::InstallF1(&dialog, mHelp::CtxHelpfiles);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // With context help on, F1 in the dialog opens the context page. With it off, F1 opens the
    // main help file instead.
    mMain::SetContextHelp(true);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(help->file(), helpDir() + "pmctx.html");
    EXPECT_EQ(help->anchor(), "ctx66");
    mMain::SetContextHelp(false);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(help->file(), helpDir() + "pennimore.html");

    mHelpView::ShowHelpOnHelp();
    EXPECT_EQ(help->anchor(), "helponhelp");
    // Contents means no anchor, that is, the top of the page.
    mHelpView::ShowContents();
    EXPECT_EQ(help->anchor(), "");
}

TEST(HelpView, HelpWindowOpensWhollyOnTheScreen)
{
    // A window left by an earlier test is closed, and its deferred deletion is run, so a new
    // window is created and placed afresh. The test expects closing to delete the window.
    if (QPointer<frmHelp> old = frmHelp::instance()) {
        old->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(old.isNull());
    }
    // The user's window sits in the bottom right corner of a screen smaller than the help.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    // The owner is a small window in the bottom right corner of the available area, so a help
    // window placed over it must be moved to stay wholly on screen.
    owner.setGeometry(area.right() - 300, area.bottom() - 200, 300, 200);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    mHelpView::SetHelpFilePath(helpDir() + "pennimore.html");
    mHelpView::ShowContents();
    frmHelp *help = frmHelp::instance();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_TRUE(area.contains(help->frameGeometry()))
        << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
        << help->frameGeometry().width() << "x" << help->frameGeometry().height();
    // Also the title bar that a window manager adds finds room on the screen.
    EXPECT_LE(help->frameGeometry().height() + 30, area.height());
    // It opens over the window the user works in, not in a corner of its own.
    EXPECT_TRUE(help->frameGeometry().contains(owner.frameGeometry().center()));
    EXPECT_GE(help->width(), 400);
    help->close();
}

TEST(HelpView, DisplayHelpOnOurPageOpensAtTheWord)
{
    mHelpView::SetHelpFilePath(helpDir() + "pennimore.html");
    // pmctx.html lies in the folder of the help file set above, so it counts as our own help and
    // opens with the word as its anchor.
    mHelpView::DisplayHelp(helpDir() + "pmctx.html", "contents");
    ASSERT_NE(frmHelp::instance(), nullptr);
    EXPECT_EQ(frmHelp::instance()->file(), helpDir() + "pmctx.html");
    EXPECT_EQ(frmHelp::instance()->anchor(), "contents");
}

TEST(HelpView, WordAtTheCaretOfTheEditor)
{
    mHelpView::SetHelpFilePath(helpDir() + "pennimore.html");
    EditControl ec;
    ec.setText("<TABLE border=1>\n\nend");
    ec.SetSel({0, 3, 0, 3});
    mHelpView::DisplayHelp(&ec, helpDir() + "pmctx.html");
    EXPECT_EQ(frmHelp::instance()->anchor(), "TABLE");

    // On an empty line the help file itself is opened: here a missing one.
    ScriptedPrompter prompter;
    ec.SetSel({1, 0, 1, 0});
    QTemporaryDir dir;
    prompter.answer(Prompter::Ok, mHelp::msgDefHelpMissing());
    mHelpView::DisplayHelp(&ec, dir.filePath("css.chm"));
    EXPECT_EQ(prompter.messages(), QStringList{mHelp::msgDefHelpMissing()});

    // A file type without a default help: the contents of our own help.
    frmHelp::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmHelp::instance(), nullptr);
    // Through the editor, an empty default help opens the contents of our own help. A plain
    // DisplayHelp with no default help, by contrast, does nothing.
    mHelpView::DisplayHelp(&ec, QString());
    ASSERT_NE(frmHelp::instance(), nullptr);
    EXPECT_TRUE(frmHelp::instance()->isVisible());
    EXPECT_EQ(frmHelp::instance()->file(), helpDir() + "pennimore.html");
    EXPECT_EQ(frmHelp::instance()->anchor(), "");
}

TEST(HelpView, MissingFilesGiveTheirMessages)
{
    QTemporaryDir dir;
    // The prompter's answers are scripted in the order the messages are expected. Its record of
    // messages shows which calls raised one.
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Ok, mHelp::msgDefHelpMissing());
    prompter.answer(Prompter::Ok, mHelp::msgDefHelpMissing());
    prompter.answer(Prompter::Ok, mHelp::msgHelpItemMissing());
    mHelpView::DisplayHelp(dir.filePath("ref.chm"), "table");
    mHelpView::DisplayHelp(dir.filePath("ref.html"), "");
    mHelpView::DisplayHelp("", "table");   // no default help: nothing at all
    // OpenHelpItem returns false for a missing file and raises its own message, distinct from the
    // default-help message.
    EXPECT_FALSE(mHelpView::OpenHelpItem(dir.filePath("item.chm")));
    EXPECT_EQ(prompter.messages(), (QStringList{mHelp::msgDefHelpMissing(),
                                                mHelp::msgDefHelpMissing(),
                                                mHelp::msgHelpItemMissing()}));
    EXPECT_EQ(prompter.asked()[0].icon, int(Prompter::Critical));
}

TEST(HelpView, HelpWindowClosesWithEscapeAndCtrlW)
{
    mHelpView::SetHelpFilePath(helpDir() + "pennimore.html");
    // Both Escape and Ctrl+W are sent to the browser inside the window, so they must work while
    // the browser has focus.
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        mHelpView::ShowContents();
        QPointer<frmHelp> help = frmHelp::instance();
        ASSERT_NE(help, nullptr);
        help->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->browser(), key.key(), key.keyboardModifiers());
        // The QPointer may already be null if the window was deleted, and that also counts as
        // closed.
        EXPECT_FALSE(help && help->isVisible());
        // Running the deferred deletion lets the next round get a fresh window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
