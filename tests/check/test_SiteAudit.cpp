// SPDX-License-Identifier: GPL-3.0-or-later
// The site audit on a small site in a temporary folder: the site rules, pages nothing links
// to, the reports, and a cancelled audit.
#include "check/SiteAudit.h"

#include "support/CleanPage.h"
#include "support/TestEnv.h"
#include "tools/ProjectLinkCheck.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pagecheck::AuditOptions;
using pagecheck::AuditResult;

namespace {

QByteArray page(const QByteArray &body)
{
    return TestEnv::cleanPage(body);
}

// The first bytes of a PNG file of width x height: all the size reader looks at.
QByteArray pngHeader(int width, int height)
{
    // The length is given explicitly because the literal contains zero bytes, which would
    // otherwise end it early.
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Writes width, then height, each as four bytes with the most significant first; 20 becomes 00
    // 00 00 14.
    for (const int value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((value >> shift) & 0xff));
    }
    bytes.append("\x08\x02\0\0\0", 5);
    return bytes;
}

// Collects "rule@line" for each finding of the pages whose file name matches, in finding order.
QStringList rulesOf(const AuditResult &audit, const QString &name)
{
    QStringList rules;
    for (const pagecheck::PageResult &result : audit.pages) {
        if (QFileInfo(result.page).fileName() != name)
            continue;
        for (const pagecheck::Finding &finding : result.findings)
            rules.append(QStringLiteral("%1@%2").arg(finding.rule).arg(finding.line));
    }
    return rules;
}

} // namespace

TEST(SiteAudit, FindsBrokenLinksPicturesAndPagesNothingLinksTo)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // B.HTML differs from b.html only in case, which gives link-case rather than missing-file.
    // b.html has no id "nowhere", which gives missing-anchor.
    TestEnv::writeAll(root + "/index.html",
                      page("<p><a href=\"missing.html\">a</a>\n"
                           "<a href=\"b.html#nowhere\">b</a>\n"
                           "<a href=\"B.HTML\">c</a>\n"
                           "<img src=\"gone.png\" alt=\"\">\n"
                           "<img src=\"pic.png\" alt=\"\" width=\"20\" height=\"10\"></p>"));
    TestEnv::writeAll(root + "/b.html", page("<p id=\"here\"><a href=\"index.html\">i</a></p>"));
    TestEnv::writeAll(root + "/lonely.html", page("<p>Nobody links here.</p>"));
    TestEnv::writeAll(root + "/pic.png", pngHeader(20, 12));

    AuditOptions options;
    options.siteRoot = root;
    const std::atomic_bool cancel = false;
    const AuditResult audit =
        pagecheck::runAudit(ProjectLinkCheck::pagesIn(root), options, cancel);
    EXPECT_FALSE(audit.cancelled);
    EXPECT_EQ(rulesOf(audit, "index.html"),
              QStringList({"missing-file@9", "missing-anchor@10", "link-case@11",
                           "picture-missing@12", "picture-size@13"}));
    EXPECT_EQ(rulesOf(audit, "b.html"), QStringList());
    EXPECT_EQ(rulesOf(audit, "lonely.html"), QStringList({"orphan-page@1"}));

    const QString text = pagecheck::textReport(audit);
    // The text report uses "path:line:column: severity: message [rule]". Column 11 is where the
    // src value "pic.png" starts in that img tag.
    EXPECT_TRUE(text.contains(root + "/index.html:13:11: warning: Picture “pic.png” is 20 × 12 "
                                     "pixels, but the page gives 20 × 10. [picture-size]\n"))
        << text.toStdString();
    const QString html = pagecheck::htmlReport(audit, QStringLiteral("Site <check>"));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Site &lt;check&gt;</title>")));
    // The five index.html findings and the orphan page add up to 6 warnings and 0 errors. The
    // title passed in is escaped in the HTML report.
    EXPECT_TRUE(html.contains(QStringLiteral("3 pages: 0 errors, 6 warnings")))
        << html.toStdString();
}

// Every page has an img without alt, so each page that gets checked has at least one finding.
TEST(SiteAudit, CancelStopsStartingPages)
{
    QTemporaryDir dir;
    QStringList pages;
    for (int i = 0; i < 40; ++i) {
        pages.append(dir.filePath(QStringLiteral("p%1.html").arg(i)));
        TestEnv::writeAll(pages.last(), page("<img src=\"x.png\">"));
    }
    std::atomic_bool cancel = false;
    AuditOptions options;
    options.threads = 2;
    std::atomic_int calls = 0;
    const AuditResult audit =
        pagecheck::runAudit(pages, options, cancel, [&](int done, int total) {
            EXPECT_EQ(total, 40);
            EXPECT_LE(done, total);
            ++calls;
            if (done >= 3)
                cancel = true;
        });
    EXPECT_TRUE(audit.cancelled);
    EXPECT_GE(audit.pages.size(), 3u);
    EXPECT_LT(audit.pages.size(), 40u);
    EXPECT_EQ(calls.load(), int(audit.pages.size()));
    // Pages not reached are left out; the ones checked keep their findings.
    for (const pagecheck::PageResult &result : audit.pages)
        EXPECT_FALSE(result.findings.empty()) << result.page.toStdString();
}
