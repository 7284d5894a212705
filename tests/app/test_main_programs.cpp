// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's external programs, clipboard window and work log, through the menus.
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/WorkTimeWiring.h"
#include "app/frmMain.h"
#include "base/mINI.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "tools/frmClipboard.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString helper = QStringLiteral(PM_CONSOLE_HELPER);

class MainPrograms : public MainWindowTest {
protected:
    void write(const QString &section, const QString &key, const QString &value)
    {
        // Tests call this before start(), so the window reads the values when it starts.
        mINI::WriteINI(ini(), section, key, value);
    }
    // A page in a folder and with a name that a shell would split and misread.
    QString page(const QString &name)
    {
        // The space here and the leading dash, semicolon and quotes in the names check that the
        // path reaches the program as one argument.
        QDir().mkpath(m_dir.filePath("my site"));
        const QString path = m_dir.filePath("my site/" + name);
        TestEnv::writeAll(path, "<p>saved</p>\r\n");
        return path;
    }
};

} // namespace

TEST_F(MainPrograms, ExternalBrowserShowsTheEditorTextFromACopy)
{
    const QString out = m_dir.filePath("browser args.txt");
    // The quotes keep the helper's path and the output path whole; --new-window is a configured
    // argument that must arrive before the page.
    write("Browser", "Pfad_0", "'" + helper + "' argsto '" + out + "' --new-window");
    write("Browser", "Name_0", "Recorder");
    start();
    const QString file = page("-a b;c 'q'.htm");
    frmDocument *doc = files().LoadNewDoc(file);
    ASSERT_NE(doc, nullptr);
    doc->htmText()->setText("<p>unsaved</p>");
    // Marks the document modified, so the browser must be shown the unsaved editor text rather
    // than the file.
    doc->setSave(true);

    trigger("mnuViewExt0");
    // The program runs on its own; the test waits up to ten seconds for its output file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 10000));
    const QString copy = m_dir.filePath("my site/~pm_-a b;c 'q'.htm");
    // The copy arrives as one fully encoded file URL, after the configured argument.
    EXPECT_EQ(QString::fromUtf8(TestEnv::readAll(out)),
              "[--new-window]\n[" + QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded)
                  + "]\n");
    EXPECT_EQ(TestEnv::readAll(copy), "<p>unsaved</p>");
    // The document itself is untouched: same file, still modified, same name.
    EXPECT_EQ(TestEnv::readAll(file), "<p>saved</p>\r\n");
    EXPECT_TRUE(doc->Save());
    EXPECT_EQ(doc->Filename(), file);
    EXPECT_TRUE(m_main->workspace().previewCopies().isOurs(copy));
    EXPECT_TRUE(m_prompter.asked().isEmpty());
}

TEST_F(MainPrograms, MissingProgramsGiveTheMessage)
{
    // Three ways a program can be missing: a path that does not exist, a command in a folder that
    // does not exist, and an empty path.
    write("Browser", "Pfad_1", m_dir.filePath("no such browser"));
    write("Browser", "Name_1", "Gone");
    write("FTP_Prog", "Pfad_0", "/nonexistent/ftp %1");
    write("FTP_Prog", "Name_0", "FTP");
    write("Grafik", "Pfad_0", "");
    write("Grafik", "Name_0", "Paint");
    start();
    const QString message =
        "This Program doesn't exist.\r\nCheck the Path to this Program in the Options Dialog.";
    for (const char *name : {"mnuViewExt1", "mnuViewFTP", "mnuViewGrafProg"}) {
        m_prompter.clear();
        m_prompter.answer(Prompter::Ok, message);
        trigger(name);
        // Each of the three menu commands gives the same message exactly once.
        EXPECT_EQ(m_prompter.messages(), QStringList({message})) << name;
    }
}

TEST_F(MainPrograms, ClosingADocumentAppendsItsRecord)
{
    write("Log", "Enable", "1");
    write("Log", "Option", "1");
    // With DocFolder on, the log goes beside the page as pmlog_ plus the page name and .txt.
    write("Log", "DocFolder", "1");
    start();
    const QString file = page("index.html");
    const QString log = m_dir.filePath("my site/pmlog_index.txt");
    // Earlier content must survive, so the record has to be appended.
    TestEnv::writeAll(log, "earlier\r\n");
    frmDocument *doc = files().LoadNewDoc(file);
    ASSERT_NE(doc, nullptr);
    // The running time shows in the "ModTime" panel at the timer's next tick.
    auto *work = m_main->findChild<WorkTimeWiring *>();
    ASSERT_NE(work, nullptr);
    // Calls the timer's slot directly instead of waiting for its tick.
    work->tmrMod_Timer();
    EXPECT_EQ(m_main->statusPanels()->text(9), "0:00:00");
    doc->parentWidget()->close();
    // "earlier\r\n" is 9 bytes, so a longer file means the record was appended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return TestEnv::readAll(log).size() > 9; }, 5000));
    const QString text = QString::fromUtf8(TestEnv::readAll(log));
    EXPECT_TRUE(text.startsWith("earlier\r\nFile:" + file + "\r\n\tStarttime: "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n\tEdittime: 0:00:00\r\n")) << text.toStdString();
    // The last window closed: the panel is empty again.
    EXPECT_EQ(m_main->statusPanels()->text(9), "");
    EXPECT_TRUE(m_prompter.asked().isEmpty());
}

TEST_F(MainPrograms, ClipboardWindowComesBackWhenItWasOpenAtExit)
{
    start();
    trigger("mnuViewClipboard");
    auto *window = m_main->findChild<frmClipboard *>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    // Closed from the menu: not shown at the next start.
    trigger("mnuViewClipboard");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_main->findChild<frmClipboard *>(); }));
    EXPECT_EQ(mINI::GetINIString(ini(), "Clipboard", "Show", ""), "0");
    // The third opens it again, so closing the main window with it open stores Show=1.
    trigger("mnuViewClipboard");
    ASSERT_TRUE(m_main->close());
    m_main.reset();
    EXPECT_EQ(mINI::GetINIString(ini(), "Clipboard", "Show", ""), "1");

    // A new window reads Show=1 back, reopens the clipboard window and checks the menu item.
    start();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        auto *w = m_main->findChild<frmClipboard *>();
        return w && w->isVisible();
    }));
    EXPECT_TRUE(m_main->commands().action("mnuViewClipboard")->isChecked());
}

TEST_F(MainPrograms, DocumentsOpenAtExitAreLoggedOnce)
{
    write("Log", "Enable", "1");
    write("Log", "Filename", m_dir.filePath("all.txt"));
    start();
    ASSERT_NE(files().LoadNewDoc(page("a.htm")), nullptr);
    ASSERT_NE(files().LoadNewDoc(page("b.htm")), nullptr);
    // Both documents are still open at exit; each must be logged exactly once.
    ASSERT_TRUE(m_main->close());
    m_main.reset();
    const QString text = QString::fromUtf8(TestEnv::readAll(m_dir.filePath("all.txt")));
    EXPECT_EQ(text.count("File: "), 2) << text.toStdString();
    EXPECT_EQ(text.count("File: " + m_dir.filePath("my site/a.htm") + "\r\n"), 1);
    EXPECT_EQ(text.count("File: " + m_dir.filePath("my site/b.htm") + "\r\n"), 1);
}
