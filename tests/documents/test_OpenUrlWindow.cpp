// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open > "URL...": pages from a local server arrive as new document windows.
#include "LocalPageServer.h"
#include "TestDocumentHost.h"

#include "documents/OpenUrlCommand.h"
#include "documents/frmEnterURL.h"
#include "platform/EditControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Members are built in declaration order. `host` comes before `command`, whose initialiser uses
// `host.commands`, and `command` is destroyed first.
class OpenUrlWindow : public ::testing::Test {
protected:
    // Runs the command for address to its end; the window returned (or nullptr).
    frmDocument *openPage(const QString &address, const QString &saveAs = QString(),
                          const std::function<void()> &meanwhile = {})
    {
        frmDocument *doc = nullptr;
        bool ended = false;
        QEventLoop loop;
        // `finished` carries the new window, or nullptr when nothing opened. `loop` is the
        // context, so the connection ends with this call.
        QObject::connect(&command, &OpenUrlCommand::finished, &loop, [&](frmDocument *d) {
            doc = d;
            ended = true;
            loop.quit();
        });
        command.open(address, saveAs);
        // `meanwhile` runs 100 ms after `open`, while the download is still running. Tests use it
        // to act on the windows the command shows.
        if (meanwhile) QTimer::singleShot(100, &loop, meanwhile);
        // The 20 s cap quits the loop with `ended` still false, so the test fails instead of
        // hanging.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(ended);
        return doc;
    }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    TestDocumentHost host;
    LocalPageServer server;
    // Default limits; the endless-page test builds its own command with a smaller size limit.
    OpenUrlCommand command{*host.commands, PageDownload::Limits()};
};

TEST_F(OpenUrlWindow, WindowsPageSavedLocallyKeepsItsBytes)
{
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    // Passing a save path makes the command store the page there and name the window after it.
    frmDocument *doc = openPage(server.url("/1252"), path);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->caption(), path);
    EXPECT_EQ(doc->Filename(), path);
    EXPECT_FALSE(doc->Save());
    EXPECT_EQ(doc->document().encoding(), Document::Encoding::Windows1252);
    // The file on disk holds exactly the bytes the server sent in Windows-1252.
    EXPECT_EQ(TestEnv::readAll(path), LocalPageServer::windowsPage());
    // The document text is the 1252 bytes decoded into Unicode characters.
    EXPECT_TRUE(doc->htmText()->Text().contains(QStringLiteral("\u20ac 5 \u201cquoted\u201d")));
}

TEST_F(OpenUrlWindow, Utf8PageOpensUnsavedAndErrorsOpenNothing)
{
    // Without a save path the window is unnamed.
    frmDocument *doc = openPage(server.url("/utf8"));
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->Filename().isEmpty());
    EXPECT_EQ(doc->htmText()->Text(), QString::fromUtf8(LocalPageServer::utf8Page()));
    EXPECT_EQ(doc->DocTitle(), QStringLiteral("Gr\u00fc\u00dfe"));
    EXPECT_EQ(doc->document().encoding(), Document::Encoding::Utf8);
    // A successful open shows no message.
    EXPECT_TRUE(prompter.messages().isEmpty());

    // The window count is recorded so that the two failures can be shown to add none.
    const qsizetype windows = host.docs().size();
    for (const char *path : {"/missing", "/loop"}) {
        prompter.clear();
        // The one message each failure should raise is scripted with an Ok answer.
        prompter.answer(Prompter::Ok, QStringLiteral("Can't open this Site."));
        EXPECT_EQ(openPage(server.url(path)), nullptr) << path;
        EXPECT_EQ(prompter.messages(), QStringList({QStringLiteral("Can't open this Site.")}))
            << path;
    }
    EXPECT_EQ(host.docs().size(), windows);
}

// The Cancel window stays usable while bytes trickle in; what arrived becomes the page once
// the user says so.
TEST_F(OpenUrlWindow, CancelWindowStopsATrickleAndKeepsWhatArrived)
{
    // `No` answers the question asked after cancelling, so nothing opens.
    prompter.answer(Prompter::No);
    // After 100 ms this clicks any top-level widget's `cmdCancel` button while bytes are still
    // trickling in.
    EXPECT_EQ(openPage(server.url("/trickle"), QString(), [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = w->findChild<QPushButton *>(QStringLiteral("cmdCancel"))) b->click();
    }), nullptr);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith("The download was cancelled after "));

    prompter.clear();
    // `Yes` keeps what had arrived, and that becomes the page.
    prompter.answer(Prompter::Yes);
    frmDocument *doc = openPage(server.url("/trickle"), QString(), [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Only the `frmCancelURL` window is used, and it must still be visible while the
            // download runs.
            if (w->objectName() != QLatin1String("frmCancelURL")) continue;
            EXPECT_TRUE(w->isVisible());
            if (auto *b = w->findChild<QPushButton *>(QStringLiteral("cmdCancel"))) b->click();
        }
    });
    ASSERT_TRUE(doc);
    const QString text = doc->htmText()->Text();
    EXPECT_FALSE(text.isEmpty());
    // Every character is an `x`, the byte the trickle sends, so the kept text is only what
    // arrived.
    EXPECT_EQ(text, QString(text.size(), u'x'));
    EXPECT_FALSE(command.isRunning());
    // The only message is the question asked after cancelling.
    EXPECT_EQ(prompter.messages().size(), 1);
}

// An endless page is cut at the limit, and the user is told the document holds a part.
TEST_F(OpenUrlWindow, AnEndlessPageIsCutAndSaysSo)
{
    PageDownload::Limits limits;
    // 256 * 1024 = 262144 bytes.
    limits.maxBytes = 256 * 1024;
    OpenUrlCommand small{*host.commands, limits};
    prompter.answer(Prompter::Ok);
    frmDocument *doc = nullptr;
    // This command is not the fixture's, so `openPage` cannot be used. The connection has no
    // context object, and the test polls `doc` with `qWaitFor` instead.
    QObject::connect(&small, &OpenUrlCommand::finished, [&](frmDocument *d) { doc = d; });
    small.open(server.url("/endless"), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc != nullptr; }, 20000));
    // The document's UTF-8 text is exactly 262144 bytes, the limit.
    EXPECT_EQ(doc->htmText()->textUtf8().size(), limits.maxBytes);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith("The page is larger than "))
        << prompter.messages().first().toStdString();
}

// A second address while a page still trickles in: only the second page opens.
TEST_F(OpenUrlWindow, NewAddressReplacesTheRunningDownload)
{
    // This starts the trickle without waiting; `openPage` below is called while it still runs.
    command.open(server.url("/trickle"), QString());
    const qsizetype windows = host.docs().size();
    frmDocument *doc = openPage(server.url("/utf8"));
    ASSERT_TRUE(doc);
    // Exactly one window is added, and it holds the UTF-8 page, so the trickle produced none.
    EXPECT_EQ(host.docs().size(), windows + 1);
    EXPECT_EQ(doc->htmText()->Text(), QString::fromUtf8(LocalPageServer::utf8Page()));
}

TEST_F(OpenUrlWindow, EnterUrlDialogFields)
{
    frmEnterURL dialog([](const QString &) { return false; },
                       dir.filePath(QStringLiteral("site/index.htm")));
    auto *address = dialog.findChild<QLineEdit *>(QStringLiteral("txtAddress"));
    auto *saveAs = dialog.findChild<QLineEdit *>(QStringLiteral("txtSaveAs"));
    auto *save = dialog.findChild<QCheckBox *>(QStringLiteral("chkSave"));
    auto *open = dialog.findChild<QPushButton *>(QStringLiteral("cmdOpen"));
    ASSERT_TRUE(address && saveAs && save && open);
    // Open stays disabled while the address is empty.
    EXPECT_FALSE(open->isEnabled());
    address->setText(QStringLiteral("example.org"));
    EXPECT_TRUE(open->isEnabled());
    address->clear();
    EXPECT_FALSE(open->isEnabled());
    saveAs->setText(QStringLiteral("/tmp/x.htm"));
    // Typing a save path ticks `chkSave`, and clearing it unticks the box again.
    EXPECT_TRUE(save->isChecked());
    // Return in the file name box opens, it does not start the Save As dialog.
    address->setText(QStringLiteral("example.org"));
    dialog.show();
    saveAs->setFocus();
    QTest::keyClick(saveAs, Qt::Key_Return);
    // No prompt was asked and the dialog was accepted, so Return in the save box opened the page.
    EXPECT_TRUE(prompter.asked().isEmpty());
    EXPECT_FALSE(dialog.Cancel());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    saveAs->clear();
    EXPECT_FALSE(save->isChecked());

    const QString bookmarks = dir.filePath(QStringLiteral("bookmarks.html"));
    TestEnv::writeAll(bookmarks, "<DL><DT><A HREF=\"http://a.example/\">A</A>"
                                 "<DT><A HREF=\"#mark\">Mark</A></DL>");
    // Each link in the bookmark file becomes one list row, captioned with the link text.
    dialog.showBookmarks(bookmarks);
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstNSBookmark"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("A"));
    list->setCurrentRow(0);
    EXPECT_EQ(dialog.address(), QStringLiteral("http://a.example/"));
    list->setCurrentRow(1);
    // `#mark` is made relative to the default save path. The bookmarks file sits in `dir` and the
    // save path is `dir/site/index.htm`, which gives `../bookmarks.html#mark`.
    EXPECT_EQ(dialog.address(), QStringLiteral("../bookmarks.html#mark"));

    const QString link = dir.filePath(QStringLiteral("site.desktop"));
    TestEnv::writeAll(link, "[Desktop Entry]\nType=Link\nURL=https://b.example/\n");
    // `takeLinkFile` puts the link file's URL into the address box.
    dialog.takeLinkFile(link);
    EXPECT_EQ(dialog.address(), QStringLiteral("https://b.example/"));
    dialog.reject();
    // After `reject`, `Cancel` reports true, the opposite of the accepted case above.
    EXPECT_TRUE(dialog.Cancel());
}

} // namespace
