// SPDX-License-Identifier: GPL-3.0-or-later
// External tools through the main window: the Tools menu, console output in the output pane,
// the one-at-a-time lock, start failures, saving first and jumping to a reported line.
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "markup/PrintQString.h"
#include "app/OutputPane.h"
#include "app/ToolsWiring.h"
#include "platform/EditControl.h"
#include "tools/StdShell.h"
#include "tools/ToolDef.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QDir>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The helper program is used with the commands seen below: args, exit, hang, out, lines and count.
const QString helper = QStringLiteral(PM_CONSOLE_HELPER);

QString quoted(const QString &s)
{
    // Single quotes keep a helper path with spaces as one word when the command line is split.
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

class MainTools : public MainWindowTest {
protected:
    // Writes tooldef.ini and starts the main window, which builds the Tools menu from it.
    void start(const QList<ToolDef> &tools)
    {
        // tooldef.ini must exist before the window starts, because the Tools menu is built from it
        // at start. The count check expects one menu item for each definition.
        ASSERT_TRUE(ToolFile::SaveTools(m_paths->profileFile(QStringLiteral("tooldef.ini")),
                                        tools));
        MainWindowTest::start();
        m_tools = m_main->findChild<ToolsWiring *>();
        ASSERT_NE(m_tools, nullptr);
        ASSERT_EQ(m_tools->toolItems().size(), tools.size());
    }
    // Console is on, so output goes to the output pane. DosFormat is off. The key and name are the
    // minimum a definition needs here.
    static ToolDef console(const QString &command, const QString &name = QStringLiteral("T"))
    {
        ToolDef t;
        t.key = QStringLiteral("Item");
        t.Name = name;
        t.Command = command;
        t.Console = true;
        t.DosFormat = false;
        return t;
    }
    QString page(const QString &name, const QByteArray &text = "one\ntwo\nthree\nfour\n")
    {
        const QString path = m_dir.filePath(name);
        TestEnv::writeAll(path, text);
        return path;
    }
    QPlainTextEdit *out() const { return m_main->outputPane()->txtOut(); }
    void run(int index) { m_tools->toolItems().at(index)->trigger(); }
    // Polls the lock for up to ms milliseconds and returns false on timeout; callers assert on it.
    bool waitIdle(int ms = 10000)
    {
        return QTest::qWaitFor([this] { return !m_tools->ToolRunning(); }, ms);
    }
    void doubleClickLine(int block)
    {
        QTextCursor c(out()->document()->findBlockByNumber(block));
        out()->setTextCursor(c);
        // Aims four pixels to the right of the cursor's centre, so the click lands on that line's
        // text.
        const QPoint p = out()->cursorRect(c).center() + QPoint(4, 0);
        QTest::mouseDClick(out()->viewport(), Qt::LeftButton, {}, p);
        // The jump is queued after the click: deliver it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    ToolsWiring *m_tools = nullptr;
};

} // namespace

TEST_F(MainTools, ConsoleToolWritesIntoThePaneWithItsExitCode)
{
    start({console(quoted(helper) + QStringLiteral(" args %1 %P"), QStringLiteral("A & B")),
           console(quoted(helper) + QStringLiteral(" exit 3"))});
    // A single & in action text marks a shortcut letter, so the name "A & B" must be shown doubled
    // to appear literally.
    EXPECT_EQ(m_tools->toolItems().at(0)->text(), QStringLiteral("A && B"));
    // The apostrophe, $, parentheses and semicolon check that %1 reaches the tool unchanged as one
    // argument. The helper prints each argument in brackets: %1 gives the document, %P its folder.
    const QString doc = page(QStringLiteral("it's a $(page);.htm"));
    ASSERT_NE(files().LoadNewDoc(doc), nullptr);
    EXPECT_TRUE(m_main->outputPane()->isHidden());

    run(0);
    EXPECT_TRUE(m_tools->ToolRunning());
    EXPECT_FALSE(m_main->outputPane()->isHidden());
    // While a tool runs, the Browser panel says so and Stop is enabled; both are reset once it
    // ends.
    EXPECT_EQ(m_main->statusPanels()->text(QStringLiteral("Browser")),
              QStringLiteral("Running Program..."));
    EXPECT_TRUE(m_main->outputPane()->stopAction()->isEnabled());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(out()->toPlainText(), QStringLiteral("[%1]\n[%2]\nExitcode: 0\n")
                                        .arg(doc, m_dir.path()));
    EXPECT_EQ(m_main->statusPanels()->text(QStringLiteral("Browser")), QString());
    EXPECT_FALSE(m_main->outputPane()->stopAction()->isEnabled());

    run(1);
    ASSERT_TRUE(waitIdle());
    // The pane is not cleared between runs, and a nonzero exit code is only written to it; no
    // message box is shown.
    EXPECT_TRUE(out()->toPlainText().endsWith(QStringLiteral("Exitcode: 0\nExitcode: 3\n")));
    EXPECT_TRUE(m_prompter.messages().isEmpty());
}

TEST_F(MainTools, OneConsoleToolAtATimeAndStopEndsIt)
{
    start({console(quoted(helper) + QStringLiteral(" hang")),
           console(quoted(helper) + QStringLiteral(" out done"))});
    run(0);
    ASSERT_TRUE(m_tools->ToolRunning());
    // Queues Ok for the message box expected from the refused start.
    m_prompter.answer(Prompter::Ok, QStringLiteral("still running a Tool"));
    run(1);
    ASSERT_EQ(m_prompter.messages().size(), 1);
    EXPECT_TRUE(m_prompter.messages().at(0).startsWith(
        QStringLiteral("There is still running a Tool.\nWait until it's finished")));
    // The refused second start leaves the first one running.
    EXPECT_TRUE(m_tools->ToolRunning());

    m_main->outputPane()->stopAction()->trigger();
    ASSERT_TRUE(waitIdle());
    // The hanging tool was stopped; only its exit line reaches the pane.
    EXPECT_EQ(out()->toPlainText(), QStringLiteral("Exitcode: 0\n"));
    run(1);
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(out()->toPlainText().endsWith(QStringLiteral("done\nExitcode: 0\n")));
}

TEST_F(MainTools, ToolThatCannotStartSaysWhyAndReleasesTheLock)
{
    // Three ways to fail: a console tool in a folder that does not exist, a detached tool, and a
    // detached tool that waits. Each must show a message and free the lock.
    ToolDef detached = console(QStringLiteral("pennimore-no-such-tool %1"));
    detached.Console = false;
    ToolDef waiting = detached;
    waiting.Wait = true;
    start({console(QStringLiteral("/no/such/dir/tool %1")), detached, waiting,
           console(quoted(helper) + QStringLiteral(" out ok"))});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        m_prompter.clear();
        m_prompter.answer(Prompter::Ok, QStringLiteral("This Program doesn't exist."));
        run(i);
        EXPECT_FALSE(m_tools->ToolRunning());
        EXPECT_EQ(m_main->statusPanels()->text(QStringLiteral("Browser")), QString());
        ASSERT_EQ(m_prompter.messages().size(), 1);
        const QString m = m_prompter.messages().at(0);
        EXPECT_TRUE(m.startsWith(QStringLiteral("This Program doesn't exist.\nCheck the Path")));
        // The message carries the system's reason after the fixed text.
        EXPECT_TRUE(m.contains(QStringLiteral("tool: No such file or directory")))
            << m.toStdString();
    }
    m_prompter.clear();
    // The fourth tool runs right after the failures, so none of them kept the lock, and none wrote
    // to the pane.
    run(3);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(out()->toPlainText(), QStringLiteral("ok\nExitcode: 0\n"));
    EXPECT_TRUE(m_prompter.messages().isEmpty());
}

TEST_F(MainTools, WaitingToolRunsToItsEnd)
{
    const QString marker = m_dir.filePath(QStringLiteral("written"));
    // sh fills $0, so the quoted marker path arrives as $1. The script sleeps 0.2 s and only then
    // writes the file.
    ToolDef t = console(QStringLiteral("sh -c 'sleep 0.2; echo x > \"$1\"' sh ") + quoted(marker));
    t.Console = false;
    t.Wait = true;
    start({t});
    // With Wait set, the trigger returns only after the program ends, so no waitIdle is needed
    // before the file check.
    run(0);
    // The run returns only when the program has ended.
    EXPECT_TRUE(QFile::exists(marker));
}

TEST_F(MainTools, SaveBeforeRunAsksAndSaves)
{
    ToolDef t = console(quoted(helper) + QStringLiteral(" args %1"));
    // Save 1 with a prompt asks about the active document only. Save 2 without a prompt still
    // asks, once for each unsaved document.
    t.Save = 1;
    t.PromptSave = true;
    ToolDef all = t;
    all.Save = 2;
    all.PromptSave = false;
    start({t, all});
    const QString a = page(QStringLiteral("a.htm"));
    const QString b = page(QStringLiteral("b.htm"));
    frmDocument *docA = files().LoadNewDoc(a);
    frmDocument *docB = files().LoadNewDoc(b);
    ASSERT_TRUE(docA && docB);
    docA->htmText()->setText(QStringLiteral("changed A\n"));
    docB->htmText()->setText(QStringLiteral("changed B\n"));
    ASSERT_EQ(files().activeDocument(), docB);

    // Cancel means no run: b.htm stays unchanged and the pane stays empty.
    m_prompter.answer(Prompter::Cancel);
    run(0);
    EXPECT_FALSE(m_tools->ToolRunning());
    EXPECT_EQ(m_prompter.messages(),
              QStringList({QStringLiteral("Save the file '%1' before running this tool?")
                               .arg(docB->caption())}));
    EXPECT_EQ(TestEnv::readAll(b), QByteArray("one\ntwo\nthree\nfour\n"));
    EXPECT_TRUE(out()->toPlainText().isEmpty());

    m_prompter.clear();
    m_prompter.answer(Prompter::Yes);
    run(0);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(TestEnv::readAll(b), QByteArray("changed B\n"));
    // Save 1 saved only the active b.htm; a.htm keeps its old text.
    EXPECT_EQ(TestEnv::readAll(a), QByteArray("one\ntwo\nthree\nfour\n"));

    // "All" asks for every unsaved document even without "Prompt before saving".
    m_prompter.clear();
    m_prompter.answer(Prompter::No);
    run(1);
    ASSERT_TRUE(waitIdle());
    // b.htm is saved by now, so a.htm is the only unsaved document and gets the only question.
    // Answering No leaves it unsaved and keeps b active.
    EXPECT_EQ(m_prompter.messages().size(), 1);
    EXPECT_EQ(TestEnv::readAll(a), QByteArray("one\ntwo\nthree\nfour\n"));
    EXPECT_EQ(files().activeDocument(), docB);
}

TEST_F(MainTools, DoubleClickOnAReportedLineJumpsThere)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("dir (1)")));
    // The parentheses and the ": " inside the file name check that the reported path is still
    // found whole before ":3:".
    const QString a = page(QStringLiteral("dir (1)/a: b.htm"));
    const QString b = page(QStringLiteral("b.htm"));
    ToolDef report = console(quoted(helper) + QStringLiteral(" lines noise ")
                             + quoted(a + QStringLiteral(":3: warning")));
    ToolDef filtered = console(quoted(helper) + QStringLiteral(" lines 'Error in line 2: x'"));
    filtered.CFilter = QStringLiteral("Line %l");
    start({report, filtered});
    frmDocument *docA = files().LoadNewDoc(a);
    frmDocument *docB = files().LoadNewDoc(b);
    ASSERT_TRUE(docA && docB);

    run(0);       // reports a line of a.htm while b.htm is active
    ASSERT_TRUE(waitIdle());
    doubleClickLine(0);     // "noise": nothing happens
    EXPECT_EQ(files().activeDocument(), docB);
    EXPECT_EQ(docB->htmText()->SelText(), QString());
    doubleClickLine(1);
    EXPECT_EQ(files().activeDocument(), docA);
    EXPECT_EQ(docA->htmText()->SelText(), QStringLiteral("three"));
    // The double-clicked output line is selected as a whole.
    EXPECT_EQ(out()->textCursor().selectedText(), a + QStringLiteral(":3: warning"));

    files().activateDocument(docB);
    run(1);       // the filter's line applies to the active document
    ASSERT_TRUE(waitIdle());
    // The last block is empty and the one before it is "Exitcode: 0", so the reported line is
    // third from the end.
    doubleClickLine(out()->document()->blockCount() - 3);
    EXPECT_EQ(files().activeDocument(), docB);
    EXPECT_EQ(docB->htmText()->SelText(), QStringLiteral("two"));
}

TEST_F(MainTools, ConsoleKeepsTheNewestLinesUpToItsBound)
{
    // More than twice the bound, so the pane has to drop old lines more than once during the run.
    const int total = ToolsWiring::MaxOutputLines * 2 + 12345;
    start({console(quoted(helper) + QStringLiteral(" count %1").arg(total))});
    run(0);
    ASSERT_TRUE(waitIdle(60000));
    QTextDocument *doc = out()->document();
    EXPECT_LE(doc->blockCount(), ToolsWiring::MaxOutputLines);
    // The pane may drop lines in chunks, but it must keep more than half of the bound.
    EXPECT_GT(doc->blockCount(), ToolsWiring::MaxOutputLines / 2);
    const QTextBlock last = doc->lastBlock();
    EXPECT_EQ(last.text(), QString());
    EXPECT_EQ(last.previous().text(), QStringLiteral("Exitcode: 0"));
    EXPECT_EQ(last.previous().previous().text(), QString::number(total));
    // The lines kept are the newest ones, in order and whole.
    const int first = doc->firstBlock().text().toInt();
    EXPECT_EQ(first + doc->blockCount() - 3, total);
    // The pane keeps no undo history.
    EXPECT_FALSE(out()->isUndoRedoEnabled());
}
