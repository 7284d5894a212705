// SPDX-License-Identifier: GPL-3.0-or-later
// The file-insertion generators on real files in a temporary folder, and the place above
// "</HEAD>" where style sheet and script links go.
#include "projects/InsertFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using mInsertFile::FileTag;
using Place = mInsertFile::FileTag::Place;

namespace {

// Each test gets its own QTemporaryDir, which removes itself with the fixture, so files one case
// writes never reach another; every path the tests build goes through path() and so lies inside
// that folder.
class InsertFile : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        // Creates the parent folders first, since names such as "site/pics/a.png" point into
        // folders that do not exist yet, and QFile::open would fail without them.
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }

    // Writes pm.ini as an [Allg] section holding the given keys; the returned path is the settings
    // file each generator takes as its last argument.
    QString ini(const QByteArray &allg) { return write("pm.ini", "[Allg]\n" + allg); }
};

TEST_F(InsertFile, LinksAreRelativeEncodedAndFollowTheCaseSetting)
{
    const QString doc = path("site/index.htm");
    const QString plain = ini("");
    // LCFiles=1 lowers the whole relative link, folders included: "Docs/Page.HTM" becomes
    // "docs/page.htm".
    const QString lower = write("lower.ini", "[Allg]\nLCFiles=1\n");
    const struct {
        const char *name;
        QString file, doc, iniFile, link;
    } cases[] = {
        {"same folder", path("site/Page.htm"), doc, plain, "Page.htm"},
        {"subfolder", path("site/docs/A b.html"), doc, plain, "docs/A%20b.html"},
        {"folder above", path("Top.htm"), doc, plain, "../Top.htm"},
        {"sibling folder", path("site/img/x.zip"), path("site/sub/a.htm"), plain, "../img/x.zip"},
        {"folder names without regard to case", path("site/x.htm"), path("SITE/a.htm"), plain,
         "x.htm"},
        {"lower case when asked", path("site/Docs/Page.HTM"), doc, lower, "docs/page.htm"},
        {"unsaved document", path("site/Page.htm"), QString(), plain,
         "file://" + path("site/Page.htm")},
        {"quote, angle, ampersand, percent, hash", path("site/a\"<&%#b.htm"), doc, plain,
         "a%22%3C%26%25%23b.htm"},
        {"letters beyond ASCII", path("site/\u00e4.htm"), doc, plain, "%C3%A4.htm"},
    };
    // Each link is checked alone and as the tag that wraps the selection between <A href> and
    // </A>.
    for (const auto &c : cases) {
        EXPECT_EQ(mInsertFile::FileLink(c.file, c.doc, c.iniFile), c.link) << c.name;
        const FileTag tag = mInsertFile::MakeLinkTag(c.file, c.doc, c.iniFile);
        EXPECT_EQ(tag, (FileTag{Place::WrapSelection, "<A href=\"" + c.link + "\">", "</A>"}))
            << c.name;
    }
    // markup() joins the opening and closing text with nothing between them.
    EXPECT_EQ(mInsertFile::MakeLinkTag(path("site/p.htm"), doc, plain).markup(),
              "<A href=\"p.htm\"></A>");
}

TEST_F(InsertFile, InsertFileByTypeChoosesByExtension)
{
    const QString doc = path("site/index.htm");
    // PicDim=0 and AltText=0 keep image tags to src and border, so the expected strings need no
    // picture size, and a.png can hold ten bytes that are no picture.
    const QString plain = ini("PicDim=0\nAltText=0\n");
    write("site/pics/a.png", QByteArray(10, 'x'));
    const QString style = "<LINK rel=\"stylesheet\" href=\"%1\" type=\"text/css\">";
    const QString script = "<SCRIPT language=\"JavaScript 1.1\" src=\"%1\" "
                           "type=\"text/javascript\"></SCRIPT>";
    // The tag is chosen by extension without regard to case, whether or not the file exists
    // (gone.JPEG). Style sheets and scripts go above </HEAD> and pictures at the caret, while
    // other extensions such as .gz or .html wrap the selection. A name without an extension gives
    // an empty FileTag; a dot in a folder name or at the very end does not count as one.
    const struct {
        const char *file;
        FileTag tag;
    } cases[] = {
        {"site/css/main.css", {Place::AboveHead, style.arg("css/main.css"), ""}},
        {"site/Main.CSS", {Place::AboveHead, style.arg("Main.CSS"), ""}},
        {"site/js/app.js", {Place::AboveHead, script.arg("js/app.js"), ""}},
        {"site/pics/a.png", {Place::AtCaret, "<IMG src=\"pics/a.png\" border=\"0\">", ""}},
        {"site/pics/gone.JPEG", {Place::AtCaret, "<IMG src=\"pics/gone.JPEG\" border=\"0\">", ""}},
        {"site/b.dib", {Place::AtCaret, "<IMG src=\"b.dib\" border=\"0\">", ""}},
        {"site/a.tar.gz", {Place::WrapSelection, "<A href=\"a.tar.gz\">", "</A>"}},
        {"site/page.html", {Place::WrapSelection, "<A href=\"page.html\">", "</A>"}},
        {"site/README", {}},
        {"site/v1.2/README", {}},
        {"site/name.", {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mInsertFile::InsertFileByType(path(c.file), doc, plain), c.tag) << c.file;
    }
    // A style sheet one folder above the document gets "../x.css".
    EXPECT_EQ(mInsertFile::MakeStyleLinkTag(path("x.css"), doc, plain),
              (FileTag{Place::AboveHead, style.arg("../x.css"), ""}));
    EXPECT_EQ(mInsertFile::MakeScriptTag(path("site/a b.js"), doc, plain).markup(),
              script.arg("a%20b.js"));
}

// The point is {line, column}, both counted from zero, of the first "</head>" matched without
// regard to case; "</head" followed by anything but ">", such as a blank or the end of the page,
// does not match. A page without a match gives {0, 0}, the same as a page that starts with it.
TEST(HeadEndPoint, FindsTheFirstHeadEndWithoutRegardToCase)
{
    // Lines split at CR LF, LF or a lone CR: "a\rb\r\rxx</hEaD>" has lines a, b, an empty one,
    // then xx</hEaD>, giving {3, 2}. Columns count UTF-16 units: ä is one, the emoji two and "<b>"
    // three, giving 6 where UTF-8 bytes would give 9.
    const struct {
        const char *name;
        QString page;
        mInsertFile::TextPoint point;
    } cases[] = {
        {"no head end", "<HTML><BODY>x</BODY></HTML>", {0, 0}},
        {"empty page", "", {0, 0}},
        {"at the start", "</HEAD><BODY>", {0, 0}},
        {"CR LF lines", "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n", {3, 0}},
        {"lower case, indented", "<html>\n<head>\n  <title>t</title>\n  </head>", {3, 2}},
        {"mixed case", "<Html><Head></Head>", {0, 12}},
        {"CR only lines", "a\rb\r\rxx</hEaD>", {3, 2}},
        {"first of two", "</head>\n</HEAD>", {0, 0}},
        {"header is not head", "<header></header>\r\n</head>", {1, 0}},
        {"cut short at the end", "<head>\n</head", {0, 0}},
        {"blank inside", "</head >\n</head>", {1, 0}},
        {"columns count characters", "\u00e4\U0001F600<b></head>", {0, 6}},
    };
    for (const auto &c : cases) {
        // The function takes the page's raw UTF-8 bytes, not a QString.
        const QByteArray utf8 = c.page.toUtf8();
        EXPECT_EQ(mInsertFile::HeadEndPoint(utf8), c.point) << c.name;
    }
}

} // namespace
