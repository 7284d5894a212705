// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check Project" window on a small site in a temporary folder: the rows the worker finds,
// their colour, opening a row's page at its line, Cancel, and closing during a run.
#include "markup/PrintQString.h"
#include "tools/frmCheckProject.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class CheckProjectWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        root = m_dir.path() + u'/';
        write(root + "index.htm", "<p>\n<a href=\"gone.htm\">x</a>\n<a href=\"b.htm#Sec\">b</a>");
        write(root + "b.htm", "<h1 id=\"sec\">b</h1>\n\n<a href=\"/index.htm\">home</a>");
    }
    QTemporaryDir m_dir;
    QString root;
};

TEST_F(CheckProjectWindow, ListsTheBrokenLinksAndOpensTheirLine)
{
    QList<QPair<QString, int>> opened;
    frmCheckProject form(ProjectLinkCheck::pagesIn(m_dir.path()), m_dir.path(),
                         [&](const QString &page, int line) { opened.append({page, line}); });
    form.show();
    form.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&form] { return form.cmdCancel()->text() == QStringLiteral("Close"); }, 30000));
    EXPECT_FALSE(form.running());
    EXPECT_EQ(form.progress()->value(), 2);
    EXPECT_EQ(form.progress()->maximum(), 2);
    EXPECT_EQ(form.lblStatus()->text(), QStringLiteral("2 pages checked; 2 broken links."));

    QTreeWidget *list = form.lvBroken();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const struct {
        QString page, line, link, comment;
    } expected[] = {
        {root + "index.htm", "2", "gone.htm", "File not found."},
        {root + "index.htm", "3", "b.htm#Sec",
         "Differences between upper and lower case spelling."},
    };
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        EXPECT_EQ(item->text(frmCheckProject::ColPage), QDir::toNativeSeparators(expected[i].page));
        EXPECT_EQ(item->text(frmCheckProject::ColLine), expected[i].line);
        EXPECT_EQ(item->text(frmCheckProject::ColLink), expected[i].link);
        EXPECT_EQ(item->text(frmCheckProject::ColFinding), expected[i].comment);
    }
    const LinkChecker::Colour red = LinkChecker::commentColour(LinkChecker::Finding::FileNotFound);
    EXPECT_EQ(list->topLevelItem(0)->foreground(frmCheckProject::ColFinding).color(),
              QColor(red.red, red.green, red.blue));

    // A double click (activation) opens the page at the link's line, from 0.
    const QRect r = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, root + "index.htm");
    EXPECT_EQ(opened[0].second, 2);

    // Close once the check is over.
    QTest::mouseClick(form.cmdCancel(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(CheckProjectWindow, CancelStopsTheRunAndClosingWaitsForTheWorker)
{
    // Many pages, so the run is still going when Cancel is clicked.
    const QStringList pages(20000, root + "index.htm");
    {
        frmCheckProject form(pages, QString(), {});
        form.show();
        form.start();
        EXPECT_TRUE(form.running());
        QTest::mouseClick(form.cmdCancel(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
        [&form] { return form.cmdCancel()->text() == QStringLiteral("Close"); }, 30000));
        EXPECT_TRUE(form.lblStatus()->text().startsWith(QStringLiteral("Cancelled after ")))
            << form.lblStatus()->text().toStdString();
        EXPECT_LT(form.progress()->value(), 20000);
        EXPECT_TRUE(form.isVisible());   // Cancel stops the run, not the window
    }
    {
        // Destroyed while the worker runs: it is stopped and waited for.
        frmCheckProject form(pages, QString(), {});
        form.start();
    }
}

} // namespace
