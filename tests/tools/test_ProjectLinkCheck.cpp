// SPDX-License-Identifier: GPL-3.0-or-later
// The link check over the pages of a small site in a temporary folder: which pages are
// collected, the broken links with their page and line, and a cancelled run.
#include "markup/PrintQString.h"
#include "tools/ProjectLinkCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Finding = LinkChecker::Finding;

// The parent folders are made first, so "sub/deep.HTML" can be written.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ProjectLinkCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        root = m_dir.path() + u'/';
        write(root + "index.htm",
              "<html>\n<a href=\"ok.htm\">fine</a>\n"
              "<a href=\"gone.htm\">missing</a>\n"
              "\n<a href=\"OK.htm\">case</a>\n");
        write(root + "ok.htm", "<h1 id=\"sec\">T</h1>\n<a href=\"index.htm\">back</a>\n");
        write(root + "sub/deep.HTML",
              "<a href=\"../ok.htm#sec\">anchor there</a>\n"
              "<a href=\"../ok.htm#nowhere\">anchor missing</a>\n");
        // notes.txt is not a page, so its link to a missing file must not show up in the results.
        write(root + "notes.txt", "<a href=\"gone.htm\">not a page</a>");
    }
    QTemporaryDir m_dir;
    QString root;
};

TEST_F(ProjectLinkCheckTest, CollectsThePagesOfTheTreeButNotThroughSymlinks)
{
    // A linked folder and a linked file are added; neither they nor the text file are collected,
    // while the upper-case ".HTML" page is.
    ASSERT_TRUE(QFile::link(root + "sub", root + "linkdir"));
    ASSERT_TRUE(QFile::link(root + "ok.htm", root + "linked.htm"));
    EXPECT_EQ(ProjectLinkCheck::pagesIn(m_dir.path()),
              (QStringList{root + "index.htm", root + "ok.htm", root + "sub/deep.HTML"}));
}

TEST_F(ProjectLinkCheckTest, ReportsEachBrokenLinkWithPageAndLine)
{
    std::atomic_bool cancel = false;
    QList<int> progress;
    int brokenSeen = 0;
    // The callback runs after each page with the pages done, the total and the broken rows of that
    // page.
    const auto broken = ProjectLinkCheck::run(
        ProjectLinkCheck::pagesIn(m_dir.path()), QString(), cancel,
        [&](int done, int total, const QList<ProjectLinkCheck::Broken> &rows) {
            EXPECT_EQ(total, 3);
            progress.append(done);
            brokenSeen += int(rows.size());
        });
    EXPECT_EQ(progress, (QList<int>{1, 2, 3}));
    // The rows reported page by page add up to the final list.
    EXPECT_EQ(brokenSeen, int(broken.size()));

    const struct {
        QString page;
        int line;
        QString address;
        Finding finding;
    } expected[] = {
        {root + "index.htm", 2, "gone.htm", Finding::FileNotFound},
        {root + "index.htm", 4, "OK.htm", Finding::CaseDiffers},
        {root + "sub/deep.HTML", 1, "../ok.htm#nowhere", Finding::TargetNotFound},
    };
    ASSERT_EQ(size_t(broken.size()), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].address.toStdString());
        EXPECT_EQ(broken[i].page, expected[i].page);
        EXPECT_EQ(broken[i].line, expected[i].line);
        EXPECT_EQ(broken[i].address, expected[i].address);
        EXPECT_EQ(broken[i].finding, expected[i].finding);
    }
    // wholePath is the resolved absolute path of the missing target.
    EXPECT_EQ(broken[0].wholePath, root + "gone.htm");
}

TEST_F(ProjectLinkCheckTest, UnreadablePagesArePassedOverAndCancelStops)
{
    std::atomic_bool cancel = false;
    // A missing member is passed over; the next page is still checked.
    auto broken = ProjectLinkCheck::run({root + "vanished.htm", root + "index.htm"}, QString(),
                                        cancel);
    EXPECT_EQ(broken.size(), 2);

    // Cancelled after the first page: the second is never checked.
    int pagesDone = 0;
    // The callback sets the cancel flag after the first page. ok.htm has no broken links, so an
    // empty result shows that index.htm was never checked.
    broken = ProjectLinkCheck::run(
        {root + "ok.htm", root + "index.htm"}, QString(), cancel,
        [&](int, int, const QList<ProjectLinkCheck::Broken> &) {
            ++pagesDone;
            cancel = true;
        });
    EXPECT_EQ(pagesDone, 1);
    EXPECT_TRUE(broken.isEmpty());
}

} // namespace
