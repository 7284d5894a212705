// SPDX-License-Identifier: GPL-3.0-or-later
// Path and link helpers: separators, splitting, links both ways, display names, file tests.
#include "base/mDateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace mDateien;

namespace {

struct TextCase {
    const char *name;
    std::function<QString()> call;
    QString expected;
};

class PathText : public ::testing::TestWithParam<TextCase> {};

// Runs the row's deferred call and compares its text with the expected text, so each helper is
// called inside its own named test.
TEST_P(PathText, Gives) { EXPECT_EQ(GetParam().call(), GetParam().expected); }

// Each row's name becomes the test's suffix, so names must be unique identifiers. RemoveSuffix and
// FileExtension disagree on a dot inside a folder name: "/my.dir/readme" gives "/my." when cut at
// the last dot of the whole path, but its extension is empty because only the last name counts.
INSTANTIATE_TEST_SUITE_P(
    Helpers, PathText,
    ::testing::Values(
        TextCase{"AddBackslashOfEmpty", [] { return AddBackslash(""); }, "/"},
        TextCase{"AddBackslashKeepsOne", [] { return AddBackslash("/web/"); }, "/web/"},
        TextCase{"AddBackslashAppends", [] { return AddBackslash("/web"); }, "/web/"},
        TextCase{"RemoveBackslashOfRoot", [] { return RemoveBackslash("/"); }, ""},
        TextCase{"RemoveBackslashOnlyOne", [] { return RemoveBackslash("/a//"); }, "/a/"},
        TextCase{"RemoveBackslashOfEmpty", [] { return RemoveBackslash(""); }, ""},
        TextCase{"AddSlash", [] { return AddSlash("http://x"); }, "http://x/"},
        TextCase{"RemoveSlash", [] { return RemoveSlash("http://x/"); }, "http://x"},
        TextCase{"ExtractPath", [] { return ExtractPath("/web/sub/page.htm"); }, "/web/sub/"},
        TextCase{"ExtractPathOfBareName", [] { return ExtractPath("page.htm"); }, ""},
        TextCase{"ExtractFilename", [] { return ExtractFilename("/web/p.htm"); }, "p.htm"},
        TextCase{"ExtractFilenameOfBareName", [] { return ExtractFilename("p.htm"); }, "p.htm"},
        TextCase{"ExtractPathURL", [] { return ExtractPathURL("http://a/b/c.htm"); },
                 "http://a/b/"},
        TextCase{"ExtractFilenameURL", [] { return ExtractFilenameURL("http://a/b/c.htm"); },
                 "c.htm"},
        TextCase{"ExtensionLastDot", [] { return FileExtension("/w/a.tar.gz"); }, "gz"},
        TextCase{"ExtensionCaseKept", [] { return FileExtension("/w/A.HTM"); }, "HTM"},
        TextCase{"ExtensionDotOnlyInFolder", [] { return FileExtension("/a.b/readme"); }, ""},
        TextCase{"ExtensionOfDotName", [] { return FileExtension(".htaccess"); }, "htaccess"},
        TextCase{"ExtensionOfTrailingDot", [] { return FileExtension("/w/a."); }, ""},
        TextCase{"RemoveSuffixDropDot", [] { return RemoveSuffix("/web/index.html", true); },
                 "/web/index"},
        TextCase{"RemoveSuffixKeepDot", [] { return RemoveSuffix("/web/index.html", false); },
                 "/web/index."},
        TextCase{"RemoveSuffixFolderDot", [] { return RemoveSuffix("/my.dir/readme", false); },
                 "/my."},
        TextCase{"RemoveSuffixNoDot", [] { return RemoveSuffix("/web/readme", true); },
                 "/web/readme"}),
    [](const auto &info) { return std::string(info.param.name); });

// Link that File2URL must produce when target is linked from the document doc; an empty doc stands
// for a document not yet saved, and scheme asks for a file: URL in that case.
struct LinkCase {
    const char *name;
    const char *target;
    const char *doc;
    bool scheme;
    const char *link;
};

class File2URLTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(File2URLTable, MakesLink)
{
    const LinkCase &c = GetParam();
    EXPECT_EQ(File2URL(c.target, c.doc, c.scheme), c.link);
}

// Links run from the document's folder, spaces become %20, and folder names match without regard
// to case while the target's own spelling is kept. For UpToRoot, doc folder /web/sub/ and target
// /pics/x.gif share only "/", so two "../" steps lead up before "pics/x.gif".
INSTANTIATE_TEST_SUITE_P(
    Links, File2URLTable,
    ::testing::Values(
        LinkCase{"SiblingFolderWithSpace", "/web/img/a b.gif", "/web/sub/page.htm", true,
                 "../img/a%20b.gif"},
        LinkCase{"SameFolder", "/web/my page.htm", "/web/index.htm", true, "my%20page.htm"},
        LinkCase{"SubFolder", "/web/sub/x.htm", "/web/index.htm", false, "sub/x.htm"},
        LinkCase{"FolderCaseIgnored", "/Web/a.htm", "/web/b.htm", true, "a.htm"},
        LinkCase{"TargetSpellingKept", "/web/IMG/A.GIF", "/web/p.htm", true, "IMG/A.GIF"},
        LinkCase{"UpToRoot", "/pics/x.gif", "/web/sub/p.htm", true, "../../pics/x.gif"},
        LinkCase{"UnsavedWithScheme", "/pics/my x.gif", "", true, "file:///pics/my%20x.gif"},
        LinkCase{"UnsavedWithoutScheme", "/pics/x.gif", "", false, "/pics/x.gif"}),
    [](const auto &info) { return std::string(info.param.name); });

// Link text, the folder it is resolved against, and the local path URL2File must return.
struct FileCase {
    const char *name;
    const char *link;
    const char *base;
    const char *path;
};

class URL2FileTable : public ::testing::TestWithParam<FileCase> {};

TEST_P(URL2FileTable, FindsPath)
{
    const FileCase &c = GetParam();
    EXPECT_EQ(URL2File(c.link, c.base), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, URL2FileTable,
    ::testing::Values(
        FileCase{"ClimbsTwoFolders", "../../x.htm", "/a/b/c/", "/a/x.htm"},
        FileCase{"FileSchemeIgnoresBase", "file:///my%20site/x.htm", "/a/", "/my site/x.htm"},
        FileCase{"SchemeComparedExactly", "FILE:///x.htm", "/a/", "/a/FILE:///x.htm"},
        FileCase{"LeadingSlashDropped", "/img/a.gif", "/web/", "/web/img/a.gif"},
        FileCase{"BaseWithoutSlash", "a%20b.htm", "/web", "/web/a b.htm"},
        FileCase{"ClimbPastRoot", "../../x.htm", "/a/", "/x.htm"},
        FileCase{"NoBaseUnchanged", "img/a%20b.gif", "", "img/a b.gif"}),
    [](const auto &info) { return std::string(info.param.name); });

// Each target is linked from the document and resolved back against the document's folder, which
// must give the target unchanged. The /etc target shares only the root with /home/ann/site/news/,
// so its link climbs four folders.
TEST(File2URL, RoundTripsThroughURL2File)
{
    const QString doc = "/home/ann/site/news/today.htm";
    for (const QString target : {"/home/ann/site/img/a b.gif", "/home/ann/site/news/x.htm",
                                 "/etc/other place/y.css", "/home/ann/site/news/deep/z.js"}) {
        const QString link = File2URL(target, doc, true);
        EXPECT_EQ(URL2File(link, ExtractPath(doc)), target) << link.toStdString();
    }
    // With no document the link carries the file scheme, so the base "/any/" plays no part when it
    // is resolved.
    EXPECT_EQ(URL2File(File2URL("/x y/z.htm", "", true), "/any/"), "/x y/z.htm");
}

// A path no longer than n comes back whole. A longer one keeps its root "/" and "...", then the
// tail from a separator. For n = 20 the tail "/web/index.html" (15 characters) fits, giving 19
// characters. For n = 16 only "/index.html" fits.
TEST(ShortFileName, KeepsRootAndTailFromASeparator)
{
    const QString p = "/home/user/web/index.html";  // 25 characters
    EXPECT_EQ(ShortFileName(p, 25), p);
    EXPECT_EQ(ShortFileName(p, 40), p);
    EXPECT_EQ(ShortFileName(p, 20), "/.../web/index.html");
    EXPECT_EQ(ShortFileName(p, 16), "/.../index.html");
    // No separator in the tail: the last n - 6 characters.
    EXPECT_EQ(ShortFileName("/a/averyveryverylongfilename.html", 16), "/...ename.html");
    EXPECT_EQ(ShortFileName("relative/folder/name.htm", 12), "rel...me.htm");
}

// Sets up a folder with a space in its name, an empty file with an upper-case name, and a link to
// the folder.
TEST(FileTests, ExistenceLongAndShortForms)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    ASSERT_TRUE(QDir(dir).mkpath("Sub Dir"));
    QFile(dir + "/Sub Dir/Page.HTM").open(QIODevice::WriteOnly);
    QFile::link(dir + "/Sub Dir", dir + "/link");

    // FileExists holds only for regular files, matches case exactly and also takes a wildcard
    // pattern. DirExists takes a folder with or without its trailing slash.
    EXPECT_TRUE(FileExists(dir + "/Sub Dir/Page.HTM"));
    EXPECT_FALSE(FileExists(dir + "/Sub Dir"));
    EXPECT_FALSE(FileExists(dir + "/Sub Dir/page.htm"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(FileExists(dir + "/Sub Dir/*.HTM"));  // first match of a pattern
    EXPECT_TRUE(DirExists(dir + "/Sub Dir/"));
    EXPECT_TRUE(DirExists(dir + "/Sub Dir"));
    EXPECT_TRUE(DirExists("/"));
    EXPECT_FALSE(DirExists(dir + "/Sub Dir/Page.HTM"));
    EXPECT_FALSE(DirExists(""));

    // The temporary folder's own path may pass through links, and GetLongFilename resolves every
    // link and ".", so the expected value starts from the canonical form. GetShortFileName only
    // cleans the text: "link/.." drops away without the link being followed. Both give "" for a
    // missing file.
    const QString canonicalDir = QFileInfo(dir).canonicalFilePath();
    EXPECT_EQ(GetLongFilename(dir + "/link/./Page.HTM"), canonicalDir + "/Sub Dir/Page.HTM");
    EXPECT_EQ(GetLongFilename(dir + "/Sub Dir/none.htm"), "");
    EXPECT_EQ(GetShortFileName(dir + "/link/../Sub Dir/Page.HTM"),
              QDir::cleanPath(dir + "/Sub Dir/Page.HTM"));
    EXPECT_EQ(GetShortFileName(dir + "/none"), "");
}

// Every missing parent is made and an existing folder counts as success. A regular file in the way
// fails, whether at the end of the path or as a parent.
TEST(FileTests, CreatePathMakesEveryMissingParent)
{
    QTemporaryDir tmp;
    EXPECT_TRUE(CreatePath(tmp.path() + "/a/b/c/"));
    EXPECT_TRUE(QFileInfo(tmp.path() + "/a/b/c").isDir());
    EXPECT_TRUE(CreatePath(tmp.path() + "/a/b"));  // already there
    QFile(tmp.path() + "/file").open(QIODevice::WriteOnly);
    EXPECT_FALSE(CreatePath(tmp.path() + "/file"));
    EXPECT_FALSE(CreatePath(tmp.path() + "/file/below"));
}

// Each call to GetTempFileName creates a new empty file whose name begins with "pen", inside the
// temp folder. The folder always ends with a slash. The test removes the files it was given.
TEST(TempFiles, TempFileIsNewEmptyAndUnique)
{
    const QString tempDir = GetTempPath();
    EXPECT_TRUE(tempDir.endsWith('/'));
    EXPECT_TRUE(QFileInfo(tempDir).isDir());
    const QString a = GetTempFileName(), b = GetTempFileName();
    EXPECT_NE(a, b);
    for (const QString &f : {a, b}) {
        EXPECT_EQ(ExtractPath(f), tempDir);
        EXPECT_TRUE(ExtractFilename(f).startsWith("pen"));
        EXPECT_TRUE(QFileInfo(f).isFile());
        EXPECT_EQ(QFileInfo(f).size(), 0);
        QFile::remove(f);
    }
    EXPECT_EQ(GetSystemDirectory(), "/usr/bin/");
}

} // namespace
