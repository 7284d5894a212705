// SPDX-License-Identifier: GPL-3.0-or-later
// Copies for browsers: never through a planted link or over a file that is there, rewritten and
// removed only while they are still the file this run made, and cleaned up after a crash.
#include "documents/PreviewCopies.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QString target(const QString &link) { return QFileInfo(link).symLinkTarget(); }

TEST(PreviewCopies, TakeAFreeNameAndNeverWriteThroughALinkOrOverAFile)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    TestEnv::writeAll(victim, "secret");
    const QString wanted = dir.filePath("~pm_page.html");
    ASSERT_TRUE(QFile::link(victim, wanted));
    // The user's own files with the next names are theirs too.
    TestEnv::writeAll(dir.filePath("~pm_page-2.html"), "mine");
    const QString dangling = dir.filePath("~pm_page-3.html");
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere/x"), dangling));

    PreviewCopies copies;
    SafeFile::Error error;
    const QString copy = copies.write(wanted, QString(), "<p>page</p>", &error);
    EXPECT_EQ(copy, dir.filePath("~pm_page-4.html")) << error.description.toStdString();
    EXPECT_EQ(TestEnv::readAll(copy), "<p>page</p>");
    EXPECT_TRUE(copies.isOurs(copy));
    EXPECT_FALSE(copies.isOurs(wanted));

    // The next preview rewrites the same file in place.
    EXPECT_EQ(copies.write(wanted, copy, "<p>two</p>", &error), copy);
    EXPECT_EQ(TestEnv::readAll(copy), "<p>two</p>");

    copies.removeAll();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(TestEnv::readAll(victim), "secret");
    EXPECT_EQ(target(wanted), victim);
    EXPECT_EQ(TestEnv::readAll(dir.filePath("~pm_page-2.html")), "mine");
    EXPECT_FALSE(target(dangling).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("nowhere")));
}

TEST(PreviewCopies, ACopyReplacedByAnotherFileIsNeitherWrittenNorRemoved)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    TestEnv::writeAll(victim, "secret");
    const QString wanted = dir.filePath("~pm_a.htm");
    PreviewCopies copies;
    const QString copy = copies.write(wanted, QString(), "one", nullptr);
    ASSERT_EQ(copy, wanted);

    // Someone swaps the copy for a link to another file of the user.
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QFile::link(victim, copy));
    EXPECT_FALSE(copies.isOurs(copy));
    const QString next = copies.write(wanted, copy, "two", nullptr);
    EXPECT_EQ(next, dir.filePath("~pm_a-2.htm"));
    EXPECT_EQ(TestEnv::readAll(victim), "secret");

    // And a plain file of theirs in place of the new copy stays at exit.
    ASSERT_TRUE(QFile::remove(next));
    TestEnv::writeAll(next, "theirs");
    copies.remove(next);
    copies.removeAll();
    EXPECT_EQ(TestEnv::readAll(next), "theirs");
    EXPECT_EQ(target(copy), victim);
}

TEST(PreviewCopies, TheRecordOfARunThatEndedRemovesOnlyItsOwnCopies)
{
    QTemporaryDir dir;
    const QString record = dir.filePath("copies");
    const QString kept = dir.filePath("~pm_kept.htm");
    const QString swapped = dir.filePath("~pm_swapped.htm");
    const QString odd = dir.filePath("~pm_a\nb \xc3\xa9.htm");
    // A run that ends without clean-up of any kind: a child process that makes its copies
    // and leaves through _exit().
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreviewCopies copies;
        copies.setRecordFile(record);
        bool made = true;
        for (const QString &name : {kept, swapped, odd})
            made = made && copies.write(name, QString(), "x", nullptr) == name;
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(record));
    ASSERT_TRUE(QFile::exists(odd));
    ASSERT_TRUE(QFile::remove(swapped));
    TestEnv::writeAll(swapped, "the user's own");
    EXPECT_EQ(PreviewCopies::removeRecorded(record), 2);
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_FALSE(QFile::exists(odd));
    EXPECT_EQ(TestEnv::readAll(swapped), "the user's own");
    EXPECT_FALSE(QFile::exists(record));
    EXPECT_EQ(PreviewCopies::removeRecorded(record), 0);
}

} // namespace
