// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard window follows the clipboard, its keys; Find File/Folder's worker search.
#include <gtest/gtest.h>

#include "support/TestEnv.h"
#include "tools/frmClipboard.h"
#include "tools/frmFindFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

TEST(frmClipboard, FollowsTheClipboardAndItsKeys)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    QWidget owner;
    // The main window has a Shift+Delete command of its own ("Clear all" bookmarks).
    QAction ownerCommand(&owner);
    ownerCommand.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    owner.addAction(&ownerCommand);
    QSignalSpy ownerRan(&ownerCommand, &QAction::triggered);
    owner.show();
    QPointer<frmClipboard> window = new frmClipboard(&owner);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QPlainTextEdit *box = window->txtClipBoard();
    box->setFocus();
    EXPECT_EQ(box->toPlainText(), "before");
    EXPECT_TRUE(box->isReadOnly());

    clipboard->setText(QStringLiteral("line 1\nline 2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->toPlainText() == "line 1\nline 2"; }));

    // A plain Delete in the read-only box changes nothing.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(clipboard->text(), "line 1\nline 2");

    // Shift+Delete empties the clipboard; the window stays open.
    QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(clipboard->text().isEmpty());
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(ownerRan.count(), 0);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());

    // Escape closes the window, which tells its owner to store the place.
    QSignalSpy closed(window.data(), &frmClipboard::closed);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

// Find File/Folder: the search runs on a worker thread, the list fills, Stop ends it.
TEST(frmFindFile, SearchesOnAWorkerAndStops)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.filePath("a b/c"));
    TestEnv::writeAll(dir.filePath("a b/c/page one.htm"), "x");
    TestEnv::writeAll(dir.filePath("a b/style.css"), "x");
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("a b/c/up")));

    QPointer<frmFindFile> window = new frmFindFile(dir.path());
    window->txtName()->setText("*.htm");
    QSignalSpy done(window.data(), &frmFindFile::searchDone);
    window->startSearch();
    ASSERT_TRUE(done.wait(10000));
    ASSERT_EQ(window->lstFound()->count(), 1);
    EXPECT_EQ(window->lstFound()->item(0)->text(), dir.filePath("a b/c/page one.htm"));
    EXPECT_FALSE(window->isSearching());

    QSignalSpy open(window.data(), &frmFindFile::openRequested);
    emit window->lstFound()->itemActivated(window->lstFound()->item(0));
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(0).toString(), dir.filePath("a b/c/page one.htm"));

    // A search stopped at once still ends and reports it.
    window->txtName()->clear();
    window->startSearch();
    window->stopSearch();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_FALSE(window->isSearching());
    delete window;
}
