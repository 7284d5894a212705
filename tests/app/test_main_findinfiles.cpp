// SPDX-License-Identifier: GPL-3.0-or-later
// "Find in files" through the main window: the dialog, the real pmfind, the results in the
// output pane, the jump to a result's line, a searcher that cannot start, a flood of results.
#include "support/ScriptedPrompter.h"
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/OutputPane.h"
#include "app/frmMain.h"
#include "base/mINI.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "tools/FfPaths.h"
#include "tools/frmFindInFiles.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>

namespace {

// Creates the file's folders first, so nested paths such as "Note: old (2)/page.htm" can be
// written. A failed open records a fatal failure but returns only from this helper, not from the
// calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs act on the modal "Find in Files" dialog as soon as it shows.
void onDialog(const std::function<void(frmFindInFiles &)> &act)
{
    // A zero-delay timer runs once control is back in an event loop. The menu command opens the
    // dialog modally, so the loop serving the dialog runs act while the dialog is up. It has to be
    // set before the command is triggered, because the trigger does not return until the dialog
    // has closed.
    QTimer::singleShot(0, [act] {
        // Acts on the first visible Find in Files dialog among the top-level windows and returns.
        // The failure below is reached only when none is up, for example when the command answered
        // with a message instead.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<frmFindInFiles *>(w); d && d->isVisible())
                return act(*d);
        ADD_FAILURE() << "no Find in Files dialog";
    });
}

// Each test gets its own temporary folder, so settings, the folder list and the searched pages
// start empty unless the test writes them.
class FindInFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The program's folders go under prog inside the temporary folder, and the pages the
        // searches read go under web.
        m_paths = std::make_unique<AppPaths>(m_dir.path() + "/prog", QStringLiteral("tester"));
        m_web = m_dir.path() + "/web";
    }
    void installSearcher()
    {
        QDir().mkpath(m_paths->programDir());
        // Links the real searcher, taken from the folder named by PM_PROGRAM_DIR, into the program
        // folder where the main window looks for it.
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("PM_PROGRAM_DIR") + "/pmfind",
                                m_paths->programDir() + "pmfind"));
    }
    frmMain *start()
    {
        // Kept in m_main rather than handed to the caller, so TearDown can close the window even
        // when an assertion ends the test early.
        m_main = std::make_unique<frmMain>(*m_paths);
        m_main->MDIForm_Load({});
        return m_main.get();
    }
    void TearDown() override
    {
        // The main window closes as the user would close it, open documents and all.
        if (m_main) {
            m_main->close();
        }
    }
    // Registers the dialog action before triggering the command, because the command stays in the
    // modal dialog until Find or Cancel closes it. The search itself goes on after the trigger
    // returns, which is why callers wait for the Browser status panel to clear.
    void findInFiles(frmMain &main, const QString &text)
    {
        onDialog([text](frmFindInFiles &d) {
            d.findChild<QLineEdit *>("txtFindWhat")->setText(text);
            d.findChild<QPushButton *>("cmdFind")->click();
        });
        main.commands().action("mnuExtrasFindInFiles")->trigger();
    }
    QString results(frmMain &main) { return main.outputPane()->txtFindFiles()->toPlainText(); }
    // The result lines, sorted, without the summary line the search ends with, which goes to
    // summary.
    QStringList hitLines(frmMain &main, QString *summary)
    {
        // Empty parts are skipped, so the newline after the last line leaves no empty entry and
        // the summary really is the last line. Sorting makes the comparison independent of the
        // order in which the searcher reports files.
        QStringList lines = results(main).split('\n', Qt::SkipEmptyParts);
        *summary = lines.isEmpty() ? QString() : lines.takeLast();
        lines.sort();
        return lines;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AppPaths> m_paths;
    QString m_web;
    ScriptedPrompter m_prompter;
    // Declared last, so it is destroyed first: the window goes before the prompter and the
    // temporary folder it uses.
    std::unique_ptr<frmMain> m_main;
};

} // namespace

TEST_F(FindInFiles, SearchShowsResultsAndDoubleClickOpensTheLine)
{
    installSearcher();
    writeFile(m_web + "/index.html", "<p>one</p>\n<p>two</p>\n<p>Target here</p>\n");
    // The folder name holds ": " and "(", the same characters that separate path, position and
    // text in a result line.
    writeFile(m_web + "/Note: old (2)/page.htm", "a\nb\nc\nd\n<b>target</b>\n");
    // This file lies under web/other, which the list below leaves unchecked.
    writeFile(m_web + "/other/skip.htm", "target in an unchecked folder\n");
    ASSERT_TRUE(FfPaths::write(m_paths->profileFile("ffpaths.dat"),
                               {{m_web, true}, {m_web + "/other", false}}));
    auto main = start();
    findInFiles(*main, "target");
    // Right after the dialog closes the search is still running: the Browser panel says so, and
    // the output pane has switched to index 1, the tab where results go.
    EXPECT_EQ(main->statusPanels()->text("Browser"), "Searching in files...");
    EXPECT_EQ(main->outputPane()->TabStrip1()->currentIndex(), 1);
    // A second search while the first runs is refused.
    m_prompter.answer(Prompter::Ok, QStringLiteral("still searches"));
    // No dialog action is set up here, so the command must answer with the scripted message
    // instead of opening the dialog.
    main->commands().action("mnuExtrasFindInFiles")->trigger();
    // The Browser panel clearing is the sign that the search has ended; 20 s bounds the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->statusPanels()->text("Browser").isEmpty(); },
                                20000));
    EXPECT_EQ(m_prompter.messages(),
              QStringList{"This Program still searches in files.\n"
                          "Wait until it's finished and try it again."});
    // The unchecked folder is searched anyway: it lies inside the checked one; its mark stays.
    QString summary;
    const QStringList lines = hitLines(*main, &summary);
    // The summary reads like "3 hits in 3 files (0.12 s)", with the time always shown to two
    // decimals.
    EXPECT_TRUE(QRegularExpression("^3 hits in 3 files \\(\\d+\\.\\d\\d s\\)$").match(summary).hasMatch())
        << summary.toStdString();
    // In "(5,4)", 5 is the line and 4 the column. page.htm holds a, b, c and d before its fifth
    // line, and target starts after the three characters of "<b>".
    EXPECT_EQ(lines,
              (QStringList{m_web + "/Note: old (2)/page.htm: (5,4) <b>target</b>",
                           m_web + "/index.html: (3,4) <p>Target here</p>",
                           m_web + "/other/skip.htm: (1,1) target in an unchecked folder"}));
    EXPECT_EQ(FfPaths::read(m_paths->profileFile("ffpaths.dat")),
              (QList<FfPaths::Entry>{{m_web, true}, {m_web + "/other", false}}));

    // The line of the file whose path holds ": " and "(".
    QPlainTextEdit *box = main->outputPane()->txtFindFiles();
    // The unsorted text is split without skipping empty parts, so a line's index equals its block
    // number in the results box.
    const QTextBlock block = box->document()->findBlockByNumber(
        int(results(*main).split('\n').indexOf(lines.first())));
    // The block must be on screen, so that its cursor rectangle is a point inside the viewport the
    // double-click can hit.
    box->ensureCursorVisible();
    QTextCursor c(block);
    box->setTextCursor(c);
    const QPoint at = box->cursorRect(c).center();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The double-click opens the file named before ": (", even though that name itself contains ":
    // " and "(".
    frmDocument *doc = main->fileCommands()->activeDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->document().path(), m_web + "/Note: old (2)/page.htm");
    // The whole hit line is selected. caretLine counts from 0, so 4 is the fifth line, reported as
    // "(5,4)".
    EXPECT_EQ(doc->htmText()->SelText(), "<b>target</b>");
    EXPECT_EQ(doc->htmText()->caretLine(), 4);
    // The clicked result line stays selected in the results box.
    EXPECT_EQ(box->textCursor().selectedText(), lines.first());
}

TEST_F(FindInFiles, SearcherThatCannotStartReleasesTheLock)
{
    // A searcher file that is no program: the start fails.
    QDir().mkpath(m_paths->programDir());
    // A plain text file placed under the searcher's name.
    writeFile(m_paths->programDir() + "pmfind", "not a program\n");
    // Owner read and write only, with no execute permission, so starting it fails.
    QFile::setPermissions(m_paths->programDir() + "pmfind",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto main = start();
    m_prompter.answer(Prompter::Ok, QStringLiteral("could not be started"));
    findInFiles(*main, "x");
    // Exactly one message: the could-not-start one, with no "still searches" refusal before it.
    ASSERT_EQ(m_prompter.messages().size(), 1);
    EXPECT_TRUE(m_prompter.messages().first().startsWith(
        "The searcher '" + m_paths->programDir() + "pmfind' could not be started.\n"))
        << m_prompter.messages().first().toStdString();
    // The Browser panel is empty again, so the failed start did not leave a search marked as
    // running.
    EXPECT_TRUE(main->statusPanels()->text("Browser").isEmpty());
    // The next search is not refused as "still searching"; it fails the same way.
    m_prompter.clear();
    m_prompter.answer(Prompter::Ok, QStringLiteral("could not be started"));
    findInFiles(*main, "x");
    ASSERT_EQ(m_prompter.messages().size(), 1);
    EXPECT_TRUE(m_prompter.messages().first().startsWith("The searcher '"));

    // Without the searcher the command says so and shows no dialog.
    QFile::remove(m_paths->programDir() + "pmfind");
    m_prompter.clear();
    m_prompter.answer(Prompter::Ok, QStringLiteral("doesn't exist"));
    // The searcher is gone, so the command reports the missing file instead of opening a dialog;
    // no dialog action is registered.
    main->commands().action("mnuExtrasFindInFiles")->trigger();
    EXPECT_EQ(m_prompter.messages(),
              QStringList{"The file '" + m_paths->programDir() +
                          "pmfind' doesn't exist.\nThis file is necessary to search in files."});
}

TEST_F(FindInFiles, StopEndsARunningSearchAndFollowsTheSelectedTab)
{
    // A searcher that never finishes by itself.
    QDir().mkpath(m_paths->programDir());
    // A shell script that sleeps for 60 s, longer than any wait in this test, so only Stop can end
    // it.
    writeFile(m_paths->programDir() + "pmfind", "#!/bin/sh\nexec sleep 60\n");
    // This time with execute permission, so the start succeeds.
    QFile::setPermissions(m_paths->programDir() + "pmfind",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto main = start();
    OutputPane *pane = main->outputPane();
    QAction *stop = pane->stopAction();
    findInFiles(*main, "x");
    // No message at all means the start succeeded.
    ASSERT_TRUE(m_prompter.messages().isEmpty()) << m_prompter.messages().join('|').toStdString();
    EXPECT_EQ(main->statusPanels()->text("Browser"), "Searching in files...");
    EXPECT_EQ(pane->TabStrip1()->currentIndex(), 1);
    EXPECT_TRUE(stop->isEnabled());
    // The console tab runs nothing: Stop has nothing to end there.
    pane->TabStrip1()->setCurrentIndex(0);
    EXPECT_FALSE(stop->isEnabled());
    pane->TabStrip1()->setCurrentIndex(1);
    ASSERT_TRUE(stop->isEnabled());
    stop->trigger();
    // 10 s is far below the 60 s the script sleeps, so an end within this wait shows that Stop
    // ended the process.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->statusPanels()->text("Browser").isEmpty(); },
                                10000));
    // With nothing running, Stop is off again even on the results tab.
    EXPECT_FALSE(stop->isEnabled());
}

TEST_F(FindInFiles, DialogFolderListRules)
{
    // A damaged list file gives an empty list; a folder is compared cleaned, with its case.
    writeFile(m_paths->profileFile("ffpaths.dat"), QByteArray("\x05\x00\x00\x00\x02\x00/a", 8));
    QDir().mkpath(m_paths->profileDir());
    // The dialog is built directly, without the main window; the prompter still answers its
    // messages.
    frmFindInFiles d(m_paths->iniFile(), m_paths->profileFile("ffpaths.dat"), false);
    auto *list = d.findChild<QListWidget *>("lstPaths");
    EXPECT_EQ(list->count(), 0);
    // With false as the third argument, the project files box is off.
    EXPECT_FALSE(d.findChild<QCheckBox *>("chkProject")->isEnabled());
    // The three folders must exist on disk; "/www" and "/WWW" differ only in case.
    for (const char *folder : {"/www", "/x", "/WWW"}) ASSERT_TRUE(QDir().mkpath(m_web + folder));
    EXPECT_TRUE(d.addFolder(m_web + "/www/"));
    m_prompter.answer(Prompter::Ok, QStringLiteral("added this folder already"));
    // web/x/../www cleans to web/www, which is already listed, so it is refused with a message.
    EXPECT_FALSE(d.addFolder(m_web + "/x/../www"));
    EXPECT_EQ(m_prompter.messages(), QStringList{"You added this folder already."});
    // The same letters in another case count as a different folder.
    EXPECT_TRUE(d.addFolder(m_web + "/WWW"));
    // Item 1 is web/WWW, the second folder added.
    list->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d.checkedFolders(), QStringList{m_web + "/www"});
    d.findChild<QPushButton *>("cmdFind")->click();
    EXPECT_FALSE(d.Cancel());
    // The stored list keeps the cleaned paths in the order they were added, together with the
    // unchecked mark.
    EXPECT_EQ(FfPaths::read(m_paths->profileFile("ffpaths.dat")),
              (QList<FfPaths::Entry>{{m_web + "/www", true}, {m_web + "/WWW", false}}));
}

TEST_F(FindInFiles, RegularExpressionsSubfoldersAndTheSummary)
{
    installSearcher();
    writeFile(m_web + "/a.htm", "<h1>Title</h1>\n<h2>Part</h2>\n<p>h3 in text</p>\n");
    // b.htm lies in a subfolder and is found only when subfolders are searched.
    writeFile(m_web + "/sub/b.htm", "<h3>Deep</h3>\n");
    ASSERT_TRUE(FfPaths::write(m_paths->profileFile("ffpaths.dat"), {{m_web, true}}));
    auto main = start();
    struct Row {
        const char *name;
        const char *text;
        bool regex, subfolders;
        QStringList hits;
        const char *summary;   // its start
    } rows[] = {
        {"a pattern", "<h[1-3]>", true, true,
         {m_web + "/a.htm: (1,1) <h1>Title</h1>", m_web + "/a.htm: (2,1) <h2>Part</h2>",
          m_web + "/sub/b.htm: (1,1) <h3>Deep</h3>"},
         "3 hits in 2 files ("},
        {"without subfolders", "<h[1-3]>", true, false,
         {m_web + "/a.htm: (1,1) <h1>Title</h1>", m_web + "/a.htm: (2,1) <h2>Part</h2>"},
         "2 hits in 1 file ("},
        {"the same text, literal", "<h[1-3]>", false, true, {}, "No hits ("},
        {"a broken pattern", "<h[1-", true, true, {}, "pmfind: bad regular expression"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing the pane first makes the last line the summary of this row's search alone.
        main->outputPane()->txtFindFiles()->clear();
        // Capturing row by reference holds because the dialog runs inside the trigger below,
        // within this same iteration.
        onDialog([&row](frmFindInFiles &d) {
            d.findChild<QLineEdit *>("txtFindWhat")->setText(row.text);
            d.findChild<QCheckBox *>("chkRegex")->setChecked(row.regex);
            d.findChild<QCheckBox *>("chkSubfolders")->setChecked(row.subfolders);
            d.findChild<QPushButton *>("cmdFind")->click();
        });
        main->commands().action("mnuExtrasFindInFiles")->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return main->statusPanels()->text("Browser").isEmpty(); }, 20000));
        QString summary;
        EXPECT_EQ(hitLines(*main, &summary), row.hits);
        // Only the start is compared, because the time that follows differs between runs. For the
        // broken pattern, the summary line is the searcher's own error.
        EXPECT_TRUE(summary.startsWith(row.summary)) << summary.toStdString();
    }
    // The choices are kept for the next search.
    EXPECT_EQ(mINI::GetINIString(m_paths->iniFile(), "FindInFiles", "Regex", ""), "1");
}

TEST_F(FindInFiles, OutputPaneTakesTwoHundredThousandLinesQuickly)
{
    // No searcher runs here: the text goes straight into the pane, in pieces like those the runner
    // hands over.
    auto main = start();
    main->show();
    OutputPane *pane = main->outputPane();
    // Shown and on the results tab, so layout and painting happen as they do in use.
    pane->showPane();
    pane->TabStrip1()->setCurrentIndex(1);
    // The pieces the runner hands over: about 64 KB each, cut anywhere in a line.
    QString all;
    // 200,000 distinct lines: the loop counter stands in for the hit's line, and the file name
    // cycles over 997 pages.
    for (int i = 1; i <= 200000; ++i)
        all += QStringLiteral("/srv/www/docs/page%1.html: (%2,7) <p>some matching text</p>\n")
                   .arg(i % 997)
                   .arg(i);
    // The bound holds the time this thread spends (the window's own work, painting included);
    // the wall time is printed too but depends on what else the machine runs.
    auto cpuMs = [] {
        // Processor time of this thread in milliseconds: seconds times 1000, plus nanoseconds
        // divided by 1,000,000.
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    };
    QElapsedTimer wall;
    wall.start();
    const qint64 cpuStart = cpuMs();
    qint64 longest = 0;
    // Pieces of 65521 characters, just under 64 K, so almost every piece ends in the middle of a
    // line and the pane must join the halves.
    for (qsizetype pos = 0; pos < all.size(); pos += 65521) {
        QElapsedTimer piece;
        piece.start();
        pane->appendFindOutput(all.mid(pos, 65521));
        // Processing events after each piece lets the pane lay out and paint, so that work is
        // counted in the times.
        QCoreApplication::processEvents();
        // longest keeps the wall time of the slowest single piece.
        longest = qMax(longest, piece.elapsed());
    }
    const qint64 cpu = cpuMs() - cpuStart;
    // Every line ends with a newline, so 200,000 lines leave one empty block at the end: 200,001
    // blocks. A line split across two pieces must not add a block.
    EXPECT_EQ(pane->txtFindFiles()->document()->blockCount(), 200001);
    // The times are printed, not asserted: a line-by-line append of 200,000 lines would take
    // minutes and run into the test's time-out.
    std::printf("200000 result lines into the output pane: %lld ms processor time, %lld ms wall, "
                "longest piece %lld ms\n",
                static_cast<long long>(cpu), static_cast<long long>(wall.elapsed()),
                static_cast<long long>(longest));
}

TEST_F(FindInFiles, ProjectFilesAreSearchedWhenIncluded)
{
    installSearcher();
    // One hit in a checked folder, and below one in a file outside every listed folder, reachable
    // only as a project member.
    writeFile(m_web + "/checked/a.htm", "target in a folder\n");
    writeFile(m_dir.path() + "/elsewhere/member.htm", "<b>target</b> in a project member\n");
    ASSERT_TRUE(FfPaths::write(m_paths->profileFile("ffpaths.dat"), {{m_web + "/checked", true}}));
    auto main = start();
    const QString member = m_dir.path() + "/elsewhere/member.htm";
    // Added to the project while the project has no file of its own yet.
    main->workspace().AddProjFile(member);
    // A project that has no file yet offers no project files.
    bool offered = true;
    onDialog([&](frmFindInFiles &d) {
        offered = d.findChild<QCheckBox *>("chkProject")->isEnabled();
        // Rejecting closes the dialog without searching.
        d.reject();
    });
    main->commands().action("mnuExtrasFindInFiles")->trigger();
    EXPECT_FALSE(offered);

    // Saving gives the project a file, and with it the project files option becomes available.
    main->SaveProject(m_dir.path() + "/site.pmp");
    onDialog([](frmFindInFiles &d) {
        auto *box = d.findChild<QCheckBox *>("chkProject");
        EXPECT_TRUE(box->isEnabled());
        box->setChecked(true);
        d.findChild<QLineEdit *>("txtFindWhat")->setText("target");
        d.findChild<QPushButton *>("cmdFind")->click();
    });
    main->commands().action("mnuExtrasFindInFiles")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->statusPanels()->text("Browser").isEmpty(); },
                                20000));
    QString summary;
    // Sorted, the member under elsewhere comes before web/checked: both share the temporary
    // folder's path, and "e" sorts before "w".
    EXPECT_EQ(hitLines(*main, &summary), (QStringList{member + ": (1,4) <b>target</b> in a project member",
                                  m_web + "/checked/a.htm: (1,1) target in a folder"}));
}
