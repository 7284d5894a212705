// SPDX-License-Identifier: GPL-3.0-or-later
// The link check on a small site in a temporary folder: files, letter case, anchors in the
// page itself and in target pages, queries and escapes, external links.
#include "markup/PrintQString.h"
#include "tools/LinkChecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Finding = LinkChecker::Finding;
using Category = LinkChecker::Category;

// The parent folders are made first, so paths such as "sub/a b.htm" can be written.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class LinkCheckerTest : public ::testing::Test {
protected:
    // The site has Page.htm with three kinds of anchor (an id in double quotes, a name in single
    // quotes and an unquoted upper-case ID). It also has a subfolder file with a blank in its
    // name, an image with an upper-case extension, a name with a non-ASCII letter and a text file.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // root ends in a slash, so file names are added to it directly.
        root = m_dir.path() + u'/';
        write(root + "Page.htm",
              "<h1 id=\"sec\">S</h1><a name='old'>o</a><p ID=bare>b</p>");
        write(root + "sub/a b.htm", "<p>x</p>");
        write(root + "pic.PNG", "png");
        write(root + QString::fromUtf8("café.htm"), "<p>c</p>");
        write(root + "notes.txt", "no anchors here");
    }
    QTemporaryDir m_dir;
    QString root;
};

TEST_F(LinkCheckerTest, FindingsOfLocalAndExternalLinks)
{
    // Rows are in document order. A case difference in a folder, a file or an anchor gives
    // CaseDiffers, not a missing target. A query is ignored when looking up the file, and percent
    // escapes, UTF-8 ones included, are decoded. "#" and "#top" pass without any anchor, and
    // "/Page.htm" without a site root is looked up at the file system's root.
    const struct {
        const char *address;
        Category category;
        Finding finding;
    } rows[] = {
        {"Page.htm", Category::Locale, Finding::Ok},
        {"page.htm", Category::Locale, Finding::CaseDiffers},
        {"PAGE.HTM#sec", Category::Locale, Finding::CaseDiffers},
        {"Page.htm#sec", Category::Locale, Finding::Ok},
        {"Page.htm#old", Category::Locale, Finding::Ok},
        {"Page.htm#bare", Category::Locale, Finding::Ok},
        {"Page.htm#SEC", Category::Locale, Finding::CaseDiffers},
        {"Page.htm#nope", Category::Locale, Finding::TargetNotFound},
        {"Page.htm?lang=de#sec", Category::Locale, Finding::Ok},
        {"Page.htm?lang=de", Category::Locale, Finding::Ok},
        {"sub/a%20b.htm", Category::Locale, Finding::Ok},
        {"sub/a b.htm", Category::Locale, Finding::Ok},
        {"Sub/a b.htm", Category::Locale, Finding::CaseDiffers},
        {"sub/../Page.htm", Category::Locale, Finding::Ok},
        {"caf%C3%A9.htm", Category::Locale, Finding::Ok},
        {"missing.htm", Category::Locale, Finding::FileNotFound},
        {"nosuch/Page.htm", Category::Locale, Finding::FileNotFound},
        {"pic.PNG", Category::Locale, Finding::Ok},
        {"pic.png", Category::Locale, Finding::CaseDiffers},
        {"notes.txt#x", Category::Locale, Finding::Ok},   // not a page: no anchor check
        {"index.htm#here", Category::Locale, Finding::Ok},
        {"#here", Category::Target, Finding::Ok},
        {"#a%20b", Category::Target, Finding::Ok},
        {"#gone", Category::Target, Finding::TargetNotFound},
        {"#HERE", Category::Target, Finding::CaseDiffers},
        {"#", Category::Target, Finding::Ok},
        {"#top", Category::Target, Finding::Ok},
        {"https://example.org/x.htm", Category::Extern, Finding::SkipExternal},
        {"http://example.org/", Category::Extern, Finding::SkipExternal},
        {"mailto:me@example.org", Category::Extern, Finding::SkipExternal},
        {"javascript:go()", Category::Extern, Finding::SkipExternal},
        {"//cdn.example.org/x.js", Category::Extern, Finding::SkipExternal},
        {"/Page.htm", Category::Locale, Finding::FileNotFound},   // the file system's root
    };
    // The first line holds the anchors "here" and "a b", so "#here" and "#a%20b" can only be found
    // in the text given to checkPage.
    QString page = QStringLiteral("<html><body id=\"here\"><a name=\"a b\"></a>\n");
    for (const auto &r : rows)
        page += QStringLiteral("<a href=\"%1\">x</a>\n").arg(QString::fromUtf8(r.address));
    // The saved index.htm has no anchors, yet "index.htm#here" passes, so a link to the page's own
    // file is checked against the text given.
    write(root + "index.htm", "<p>the saved text has no anchors</p>");
    LinkChecker checker;
    const QList<LinkChecker::Row> got = checker.checkPage(root + "index.htm", page);
    ASSERT_EQ(got.size(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < got.size(); ++i) {
        const auto &r = rows[i];
        EXPECT_EQ(got[i].address, QString::fromUtf8(r.address));
        EXPECT_EQ(got[i].category, r.category) << r.address;
        // The five comment texts all differ, so comparing texts compares findings and prints
        // readable strings on failure.
        EXPECT_EQ(LinkChecker::commentText(got[i].finding),
                  LinkChecker::commentText(r.finding)) << r.address;
        EXPECT_EQ(got[i].line, i + 1) << r.address;
    }
}

TEST_F(LinkCheckerTest, WholePathAndColumns)
{
    LinkChecker checker;
    const QString doc = root + "index.htm";
    const QList<LinkChecker::Row> rows = checker.checkPage(
        doc, QStringLiteral("<a href=\"sub/a%20b.htm#x\"><b>Sub</b> page</a>"
                            "<a href=\"#top\">Top</a><a href=\"http://e.org\"></a>"
                            "<img src=\"pic.PNG\">"));
    ASSERT_EQ(rows.size(), 4);
    // wholePath is the decoded absolute file path; the "#x" anchor is not part of it.
    EXPECT_EQ(rows[0].wholePath, root + "sub/a b.htm");
    EXPECT_EQ(rows[0].name, QStringLiteral("Sub"));   // the caption ends at the first "</"
    // A link inside the page gets the page's own path followed by the anchor.
    EXPECT_EQ(rows[1].wholePath, doc + "#top");
    EXPECT_EQ(rows[2].wholePath, QString());
    // The external link has an empty caption, so its name falls back to the address; it has no
    // wholePath and its kind is "www".
    EXPECT_EQ(rows[2].name, QStringLiteral("http://e.org"));
    EXPECT_EQ(rows[2].kind, QStringLiteral("www"));
    EXPECT_EQ(rows[3].address, QStringLiteral("pic.PNG"));
    // An img src is checked like a link and gets the "locale" tag.
    EXPECT_EQ(LinkChecker::categoryTag(rows[3].category), QStringLiteral("locale"));
}

TEST_F(LinkCheckerTest, TheEditorsTextCountsNotTheSavedFile)
{
    LinkChecker checker;
    const QString doc = root + "index.htm";
    write(doc, "<p id=\"saved\">");
    const QString link = QStringLiteral("<a href=\"#new\">n</a><a href=\"index.htm#new\">m</a>");
    auto first = checker.checkPage(doc, link);
    // The saved file's only id is "saved", and the text passed here has no "new" anchor yet.
    EXPECT_EQ(first[0].finding, Finding::TargetNotFound);
    EXPECT_EQ(first[1].finding, Finding::TargetNotFound);
    // Once the editor's text gains id "new", both the link inside the page and the link naming the
    // page's file pass, though the saved file is unchanged.
    auto second = checker.checkPage(doc, link + QStringLiteral("<h2 id=\"new\">"));
    EXPECT_EQ(second[0].finding, Finding::Ok);
    EXPECT_EQ(second[1].finding, Finding::Ok);
}

TEST_F(LinkCheckerTest, RootRelativeLinksUseTheSiteRoot)
{
    LinkChecker checker;
    // With a site root set, addresses that start with "/" are looked up under it, even from a page
    // in sub/.
    checker.setSiteRoot(root);
    const auto rows = checker.checkPage(root + "sub/a b.htm",
                                        QStringLiteral("<a href=\"/Page.htm#sec\">p</a>"
                                                       "<a href=\"/sub/a%20b.htm\">s</a>"
                                                       "<a href=\"/gone.htm\">g</a>"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].wholePath, root + "Page.htm");
    EXPECT_EQ(rows[0].finding, Finding::Ok);
    EXPECT_EQ(rows[1].finding, Finding::Ok);
    EXPECT_EQ(rows[2].finding, Finding::FileNotFound);
}

TEST_F(LinkCheckerTest, ANewPageResolvesNothingAgainstTheWorkingFolder)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    LinkChecker checker;
    // An empty path stands for a page not yet saved: Page.htm in the working folder is still not
    // found, while an anchor in the page's own text is.
    const auto rows = checker.checkPage(QString(),
                                        QStringLiteral("<a href=\"Page.htm\">p</a><p id=x>"
                                                       "<a href=\"#x\">x</a>"));
    // The working folder is restored before the assertions, so a failing assertion cannot leave it
    // changed.
    QDir::setCurrent(before);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].finding, Finding::FileNotFound);
    EXPECT_EQ(rows[1].finding, Finding::Ok);
}

TEST(LinkCheckerTexts, CommentsAndColours)
{
    const struct {
        Finding finding;
        const char *text;
        LinkChecker::Colour colour;
        bool broken;
    } rows[] = {
        {Finding::Ok, "OK.", {0, 170, 0}, false},
        {Finding::FileNotFound, "File not found.", {255, 0, 0}, true},
        {Finding::CaseDiffers, "Differences between upper and lower case spelling.",
         {160, 160, 0}, true},
        {Finding::TargetNotFound, "Target not found.", {255, 0, 0}, true},
        {Finding::SkipExternal, "Skip external Links", {0, 0, 255}, false},
    };
    // Each finding has its text, its RGB colour and whether it counts as broken; only the missing
    // file, the case difference and the missing target are broken.
    for (const auto &r : rows) {
        EXPECT_EQ(LinkChecker::commentText(r.finding), QString::fromUtf8(r.text));
        EXPECT_EQ(LinkChecker::commentColour(r.finding), r.colour) << r.text;
        EXPECT_EQ(LinkChecker::isBroken(r.finding), r.broken) << r.text;
    }
}

} // namespace
