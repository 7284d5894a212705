// SPDX-License-Identifier: GPL-3.0-or-later
// Many files handed to the running window: one question, batches under a progress bar, Cancel.
#include "app/frmMain.h"
#include "base/AppPaths.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds its own main window in a temporary folder instead of using the shared window fixture, so
// each test starts with no documents and its own settings.
class MainOpenMany : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_paths = std::make_unique<AppPaths>(m_dir.path(), QStringLiteral("tester"));
        m_main = std::make_unique<frmMain>(*m_paths);
        // Runs the form's load step with no command-line files, so no document is open when a test
        // begins.
        m_main->MDIForm_Load({});
    }
    void TearDown() override { m_main->close(); }
    // Writes count pages named p0.htm, p1.htm and so on, each holding its own index, and returns
    // their paths in that order; pages(2) writes "<p>0</p>" and "<p>1</p>".
    QStringList pages(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i) {
            list.append(m_dir.filePath(QStringLiteral("p%1.htm").arg(i)));
            TestEnv::writeAll(list.last(), "<p>" + QByteArray::number(i) + "</p>\n");
        }
        return list;
    }
    qsizetype open() const { return m_main->documentWindows().size(); }
    QProgressDialog *progress() const
    {
        // A progress dialog that exists but is hidden counts as none, so tests can wait for the
        // bar to go away without the object being deleted.
        auto *bar = m_main->findChild<QProgressDialog *>();
        return bar && bar->isVisible() ? bar : nullptr;
    }

    QTemporaryDir m_dir;
    ScriptedPrompter m_prompter;
    std::unique_ptr<AppPaths> m_paths;
    std::unique_ptr<frmMain> m_main;
};

TEST_F(MainOpenMany, AFewFilesOpenAtOnceWithoutAQuestion)
{
    // Fifty files open at once; the next test shows that fifty-one already bring the question.
    m_main->fileCommands()->filesDropped(pages(50));
    EXPECT_EQ(open(), 50);
    EXPECT_TRUE(m_prompter.asked().isEmpty());
    EXPECT_EQ(progress(), nullptr);
}

TEST_F(MainOpenMany, ManyFilesAreAskedAboutAndDecliningOpensNone)
{
    m_prompter.answer(Prompter::No, QStringLiteral("open 51 files"));
    m_main->fileCommands()->filesDropped(pages(51));
    // Lets any queued batch run, so zero windows means declining opened nothing later either.
    QCoreApplication::processEvents();
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(progress(), nullptr);
}

TEST_F(MainOpenMany, ManyFilesOpenInBatchesWhileTheWindowKeepsAnswering)
{
    const QStringList files = pages(300);
    m_prompter.answer(Prompter::Yes, QStringLiteral("open 300 files"));
    m_main->fileCommands()->filesDropped(files);
    // The hand-over returns before the files are open, with the bar showing.
    EXPECT_LT(open(), 300);
    ASSERT_NE(progress(), nullptr);
    // Between batches the event loop runs: a timer fires while files are still waiting.
    bool answered = false;
    qsizetype openWhenAnswered = -1;
    // A zero-delay timer fires only when the event loop runs; if all 300 files opened in one
    // blocking pass it would see 300, so a count below 300 shows the batches give way to events.
    QTimer::singleShot(0, m_main.get(), [&] {
        answered = true;
        openWhenAnswered = open();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return open() == 300; }, 60000));
    EXPECT_TRUE(answered);
    EXPECT_LT(openWhenAnswered, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress() == nullptr; }));
    // Every file in a window of its own.
    QStringList names;
    for (frmDocument *d : m_main->fileCommands()->documents())
        names.append(d->Filename());
    // Both lists are sorted because the order of documents() is not what is checked.
    names.sort();
    QStringList expected = files;
    expected.sort();
    EXPECT_EQ(names, expected);
}

TEST_F(MainOpenMany, CancelKeepsWhatIsOpenAndOpensNoMore)
{
    m_prompter.answer(Prompter::Yes, QStringLiteral("open 300 files"));
    m_main->fileCommands()->filesDropped(pages(300));
    // Waits for the first batch so there is something open for Cancel to keep.
    ASSERT_TRUE(QTest::qWaitFor([&] { return open() > 0; }));
    ASSERT_NE(progress(), nullptr);
    QPushButton *cancel = progress()->findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    const qsizetype opened = open();
    EXPECT_LT(opened, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress() == nullptr; }));
    // Lets any batch already queued run; the count must stay where Cancel left it.
    QCoreApplication::processEvents();
    EXPECT_EQ(open(), opened);

    // A later hand-over is asked about and opened afresh.
    m_prompter.answer(Prompter::Yes, QStringLiteral("open 60 files"));
    // Writes 360 pages but hands over only p300 to p359, sixty files not yet open, which is still
    // more than fifty and so brings the question again.
    m_main->fileCommands()->filesDropped(pages(360).mid(300));
    ASSERT_TRUE(QTest::qWaitFor([&] { return open() == opened + 60; }, 60000));
}

} // namespace
