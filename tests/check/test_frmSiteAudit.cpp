// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check Project" window over the site audit: its lists and summaries, opening a page at
// a finding's line, the exported reports, and Cancel during a run.
#include "check/frmSiteAudit.h"

#include "support/ScriptedPrompter.h"
#include "support/CleanPage.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray page(const QByteArray &body)
{
    return TestEnv::cleanPage(body);
}

} // namespace

TEST(SiteAuditWindow, ListsSummarisesOpensAndExports)
{
    QTemporaryDir dir;
    const QString index = dir.filePath("index.html");
    TestEnv::writeAll(index, page("<a href=\"b.html\">b</a>\n<img src=\"b.png\">"));
    TestEnv::writeAll(dir.filePath("b.html"), page("<p id=\"x\">a</p><p id=\"x\">b</p>"));
    pagecheck::AuditOptions options;
    options.siteRoot = dir.path();
    QList<QPair<QString, int>> opened;
    // The callback records each (path, line) the window asks to open.
    frmSiteAudit form({index, dir.filePath("b.html")}, options,
                      [&](const QString &p, int line) { opened.append({p, line}); });
    form.show();
    form.start();
    // start() returns at once while workers check the pages. qWaitFor keeps processing events
    // until running() is false, for at most 20 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.running(); }, 20000));
    EXPECT_EQ(form.cmdCancel()->text(), QStringLiteral("Close"));
    // img-alt and duplicate-id are errors and picture-missing is a warning, hence 2 errors and 1
    // warning.
    EXPECT_EQ(form.lblStatus()->text(),
              QStringLiteral("2 pages checked; 2 errors, 1 warnings, 0 notes."));

    QTreeWidget *list = form.lvFindings();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const QStringList expected{"10 img-alt", "10 picture-missing", "9 duplicate-id"};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        EXPECT_EQ(item->text(frmSiteAudit::ColLine) + ' ' + item->text(frmSiteAudit::ColRule),
                  expected[i]);
    }
    // lvRules shows one row per rule found (3 here), and lvPages shows one row per page.
    EXPECT_EQ(form.lvRules()->topLevelItemCount(), 3);
    EXPECT_EQ(form.lvPages()->topLevelItemCount(), 2);

    const QRect r = list->visualItemRect(list->topLevelItem(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], qMakePair(dir.filePath("b.html"), 8));

    // The scripted answers give the save paths for the dialogs with these titles, so no dialog
    // waits for a user.
    ScriptedPrompter prompter;
    prompter.answer(dir.filePath("report.txt"), QStringLiteral("Export Text"));
    prompter.answer(dir.filePath("report.html"), QStringLiteral("Export HTML"));
    QTest::mouseClick(form.cmdExportText(), Qt::LeftButton);
    QTest::mouseClick(form.cmdExportHtml(), Qt::LeftButton);
    const QByteArray text = TestEnv::readAll(dir.filePath("report.txt"));
    // One line per finding, so three in all.
    EXPECT_EQ(text.count('\n'), 3);
    EXPECT_TRUE(text.contains(dir.filePath("b.html").toUtf8()
                              + ":9:16: error: Duplicate ID “x”: an id names one element of "
                                "the page. [duplicate-id]\n"))
        << text.constData();
    const QByteArray html = TestEnv::readAll(dir.filePath("report.html"));
    EXPECT_TRUE(html.contains("2 pages: 2 errors, 1 warnings, 0 notes.")) << html.constData();
}

TEST(SiteAuditWindow, CancelStopsTheRunAndTheWindowStays)
{
    QTemporaryDir dir;
    const QString one = dir.filePath("one.html");
    TestEnv::writeAll(one, page("<img src=\"a.png\">"));
    // Many pages, so the run is still going when Cancel is clicked.
    const QStringList pages(20000, one);
    pagecheck::AuditOptions options;
    options.orphans = false;
    frmSiteAudit form(pages, options, {});
    form.show();
    form.start();
    EXPECT_TRUE(form.running());
    QTest::mouseClick(form.cmdCancel(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.running(); }, 20000));
    EXPECT_TRUE(form.lblStatus()->text().startsWith(QStringLiteral("Cancelled after ")))
        << form.lblStatus()->text().toStdString();
    // Each page gives two findings, img-alt and picture-missing, so a full run would list 40000
    // rows.
    EXPECT_LT(form.lvFindings()->topLevelItemCount(), 20000 * 2);
    EXPECT_TRUE(form.isVisible());
    // Findings from before the cancel can still be exported.
    EXPECT_TRUE(form.cmdExportText()->isEnabled());   // what was found can be exported

    // Closed while the workers run: they are stopped and waited for (a crash or a hang else).
    auto closing = std::make_unique<frmSiteAudit>(pages, options, frmSiteAudit::OpenAt{});
    closing->start();
    EXPECT_TRUE(closing->running());
    closing.reset();
}
