// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's rules: the project tree's groups, the starting file pattern, the desktop's
// file associations.
#include "projects/DesktopHandlers.h"
#include "projects/ExplorerRules.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ExplorerRules;

// The group follows the extension after the last dot of the file name, in any case ("index.HTM" is
// HTML). A name with no extension, an unknown extension, or an unsaved document's name all fall
// into Other.
TEST(ExplorerRules, GroupsByLowerCasedExtension)
{
    const struct {
        const char *path;
        const char *key;
        const char *text;
    } cases[] = {
        {"/w/index.HTM", "HTML", "HTML Files"},
        {"/w/page.shtm", "HTML", "HTML Files"},
        {"/w/feed.xml", "XML", "XML Files"},
        {"/w/site.tar", "Bin", "Archives"},
        {"/w/App.class", "EXE", "Programs"},
        {"/w/main.js", "JavaScript", "JavaScript Files"},
        {"/w/Main.java", "Java", "Java Files"},
        {"/w/unit.~pas", "Pascal", "Pascal Files"},
        {"/w/form.dob", "VB", "VB Files"},
        {"/w/x.vbs", "VBScript", "VBScript Files"},
        {"/w/x.hxx", "C", "C/C++ Files"},
        {"/w/run.cgi", "Perl", "Perl Files"},
        {"/w/q.sql", "SQL", "SQL Files"},
        {"/w/site.css", "Css", "Style Sheets Files"},
        {"/w/error.log", "Text", "Textfiles"},
        {"/w/logo.JPEG", "Graphic", "Graphics"},
        {"/w/help.chm", "HTMLHelp", "HTML Help Files"},
        {"/w/Makefile", "Other", "Other Files"},
        {"/w.d/README", "Other", "Other Files"},     // a dot in a folder is no extension
        {"/w/photo.webp", "Other", "Other Files"},
        {"Unknown 3", "Other", "Other Files"},        // a document never saved
    };
    // On a failure the path is printed, so the failing case can be told apart.
    for (const auto &c : cases) {
        const Group g = GroupOf(QString::fromLatin1(c.path));
        EXPECT_EQ(g.key, QLatin1String(c.key)) << c.path;
        EXPECT_EQ(g.text, QLatin1String(c.text)) << c.path;
    }
}

// StartPattern returns an index into the 15 FilterPatterns. With lastType false, defExt chooses
// the pattern; as the cases show, 99 gives "All files" and -4 gives the first pattern. With
// lastType true, the recent file's extension chooses the pattern. No recent file or a .pmp project
// gives the first pattern, and an extension with no pattern of its own gives "All files".
TEST(ExplorerRules, StartPatternFollowsTheRecentFileOrTheDefault)
{
    const QStringList patterns = FilterPatterns();
    ASSERT_EQ(patterns.size(), 15);
    const struct {
        bool lastType;
        int defExt;
        const char *recent;
        const char *pattern;
    } cases[] = {
        {false, 3, "/w/a.js", "*.css"},
        {false, 99, "", "All files"},
        {false, -4, "", "*.htm;*.html;*.shtml;*.css;*.js;*.svg;*.png;*.jpg;*.jpeg;*.gif;*.webp;*.ico;*.xml;*.json;*.txt"},
        {true, 3, "", "*.htm;*.html;*.shtml;*.css;*.js;*.svg;*.png;*.jpg;*.jpeg;*.gif;*.webp;*.ico;*.xml;*.json;*.txt"},
        {true, 3, "/w/site.pmp", "*.htm;*.html;*.shtml;*.css;*.js;*.svg;*.png;*.jpg;*.jpeg;*.gif;*.webp;*.ico;*.xml;*.json;*.txt"},
        {true, 0, "/w/feed.XML", "*.htm;*.html;*.shtml"},
        {true, 0, "/w/x.dob", "*.bas;*.frm;*.cls;*.ctl;*.dsr;*.pag;*.dob"},
        {true, 0, "/w/run.cf", "*.pl;*.cgi;*.cf"},
        {true, 0, "/w/u.dpr", "*.pas;*.pp"},
        {true, 0, "/w/notes.txt", "*.txt"},
        {true, 0, "/w/logo.png", "All files"},
        {true, 0, "/w/Makefile", "All files"},
    };
    // patterns.value gives an empty string for an index out of range, so a bad index fails the
    // comparison instead of crashing.
    for (const auto &c : cases)
        EXPECT_EQ(patterns.value(StartPattern(c.lastType, c.defExt, QString::fromLatin1(c.recent))),
                  QLatin1String(c.pattern)) << c.recent << " " << c.defExt;
    // NameFilters splits pattern 1 at its semicolons into the globs a folder listing uses.
    EXPECT_EQ(NameFilters(1), (QStringList{"*.htm", "*.html", "*.shtml"}));
    // "All files" lists files without an extension too.
    EXPECT_EQ(NameFilters(14), QStringList{"*"});
}

TEST(ExplorerRules, PreviewKindsAndPictureInfo)
{
    // Preview kinds are matched regardless of case, and a file with no extension is previewed as
    // text.
    EXPECT_EQ(PreviewOf("/w/a.GIF"), PreviewKind::Picture);
    EXPECT_EQ(PreviewOf("/w/a.html"), PreviewKind::Page);
    EXPECT_EQ(PreviewOf("/w/a.css"), PreviewKind::Text);
    EXPECT_EQ(PreviewOf("/w/Makefile"), PreviewKind::Text);
    // The type text is HTML-escaped, so "<8>" shows as written rather than as a tag.
    EXPECT_EQ(PictureInfoHtml("PNG <8>", 640, 480, 24, 1234),
              "<b>Pictureinfo:</b><br><br>Type: PNG &lt;8&gt;<br>Width: 640 Pixel<br>"
              "Height: 480 Pixel<br>Colordepth: 24 Bit<br>Filesize: 1234 Byte");
    EXPECT_EQ(RootText(""), "New Project");
    EXPECT_EQ(RootText("/w/site.pmp"), "/w/site.pmp");
    EXPECT_EQ(SideOf(4), Right);
    EXPECT_EQ(SideOf(0), Left);
    EXPECT_EQ(SideOf(7), Left);
}

// Each listed file is read in turn, and a missing one is skipped. A type counts as handled when an
// entry of any file names a program for it or for one of the ancestor types passed along with it.
TEST(DesktopHandlers, FindsAProgramForTheTypeOrAnAncestorOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cache = dir.filePath("mimeinfo.cache");
    const QString list = dir.filePath("mimeapps.list");
    // An entry with nothing after the "=" names no program, so image/png has none.
    TestEnv::writeAll(cache, "[MIME Cache]\ntext/html=firefox.desktop;\nimage/png=\n");
    // A program under Removed Associations does not count as a handler, and text/plain gets its
    // program only from Default Applications.
    TestEnv::writeAll(list, "[Removed Associations]\nimage/gif=gimp.desktop;\n"
                            "[Default Applications]\ntext/plain=gedit.desktop\n");
    const QStringList files{dir.filePath("missing.list"), cache, list};
    EXPECT_TRUE(DesktopHandlers::hasHandler({"text/html"}, files));
    // A CSS file has no program of its own; its ancestor text/plain has one.
    EXPECT_TRUE(DesktopHandlers::hasHandler({"text/css", "text/plain"}, files));
    EXPECT_FALSE(DesktopHandlers::hasHandler({"text/css"}, files));
    EXPECT_FALSE(DesktopHandlers::hasHandler({"image/png"}, files));   // an empty entry
    EXPECT_FALSE(DesktopHandlers::hasHandler({"image/gif"}, files));   // removed, not added
    // With no files to read, no type has a handler.
    EXPECT_FALSE(DesktopHandlers::hasHandler({"text/html"}, {}));
}
