// SPDX-License-Identifier: GPL-3.0-or-later
// The builders of the link, target, frame, applet, script and footnote dialogs, with the
// texts they must give, and the readers of bookmark and link files on real files.
#include "elements/AppletTag.h"
#include "elements/Bookmarks.h"
#include "elements/ExternLink.h"
#include "elements/Footnotes.h"
#include "elements/FrameLayouts.h"
#include "elements/ScriptElement.h"
#include "elements/TargetLists.h"
#include "markup/PrintQString.h"
#include "base/AnsiText.h"
#include "markup/EntityTable.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Readable open and close texts in failure messages.
inline void PrintTo(const WrapTexts &t, std::ostream *os)
{
    *os << '{';
    // Both parts use the QString printer, so a failed comparison shows the two texts instead of
    // bytes.
    PrintTo(t.open, os);
    *os << ", ";
    PrintTo(t.close, os);
    *os << '}';
}

namespace {

// Entity table as the program ships it: SpecChar.txt from the source tree, decoded as ANSI text
// and parsed, plus the default exceptions.
EntityTable shippedTable()
{
    EntityTable table;
    table.setEntries(EntityTable::parse(AnsiText::decode(TestEnv::readAll(
        qEnvironmentVariable("PM_SOURCE_DIR") + "/data/config/SpecChar.txt"))));
    table.setExceptions(EntityTable::defaultExceptions());
    return table;
}

TEST(ExternLink, BuildsAnchorsAndButtons)
{
    // Field order is address, name, target, displayed text, title, status text and the button
    // flag. In the output the attributes follow the order href, name, title, target.
    const struct {
        const char *name;
        ExternLinkFields fields;
        WrapTexts texts;
    } cases[] = {
        {"address and displayed name",
         {"http://example.org/", "", "", "Example", "", "", false},
         {"<A href=\"http://example.org/\">Example", "</A>"}},
        {"status text: both mouse events, the text in single quotes",
         {"http://a.b/", "", "", "A", "", "Go there", false},
         {"<A href=\"http://a.b/\" onMouseOver=\"window.status='Go there'; return true;\" "
          "onMouseOut=\"window.status=''; return true;\">A",
          "</A>"}},
        {"every attribute, in order",
         {"ftp://f/", "n1", "_blank", "", "T", "", false},
         {"<A href=\"ftp://f/\" name=\"n1\" title=\"T\" target=\"_blank\">", "</A>"}},
        {"button leaves out target and title",
         {"http://x/", "nm", "_top", "Go", "Tt", "st", true},
         {"<FORM><INPUT type=\"button\" value=\"Go\" "
          "onClick=\"window.location.href='http://x/'\">",
          "</FORM>"}},
        {"quotes in values, quote and backslash in script strings",
         {"http://x/?a=\"1\"", "", "", "say \"hi\"", "the \"T\"", "it's a \\ \"q\"", false},
         {"<A href=\"http://x/?a=&quot;1&quot;\" title=\"the &quot;T&quot;\" "
          "onMouseOver=\"window.status='it\\'s a \\\\ &quot;q&quot;'; return true;\" "
          "onMouseOut=\"window.status=''; return true;\">say \"hi\"",
          "</A>"}},
        {"button address in a script string",
         {"http://x/it's", "", "", "B\"", "", "", true},
         {"<FORM><INPUT type=\"button\" value=\"B&quot;\" "
          "onClick=\"window.location.href='http://x/it\\'s'\">",
          "</FORM>"}},
    };
    // Each case is compared as one pair of opening and closing text.
    for (const auto &c : cases)
        EXPECT_EQ(ExternLink::Build(c.fields), c.texts) << c.name;
}

TEST(ExternLink, ConvertsTheUsersTextsButNotTheAddress)
{
    const EntityTable table = shippedTable();
    // With a table, ä in name, title, status and displayed text becomes &auml;. The address is
    // passed through unchanged.
    const ExternLinkFields f{"http://x/\u00e4", "n\u00e4", "", "M\u00e4rz", "\u00e4",
                             "s\u00e4", false};
    EXPECT_EQ(ExternLink::Build(f, &table),
              (WrapTexts{"<A href=\"http://x/\u00e4\" name=\"n&auml;\" title=\"&auml;\" "
                         "onMouseOver=\"window.status='s&auml;'; return true;\" "
                         "onMouseOut=\"window.status=''; return true;\">M&auml;rz",
                         "</A>"}));
}

TEST(ExternLink, ServicesAndBookmarkAddresses)
{
    const QStringList services = ExternLink::Services();
    ASSERT_EQ(services.size(), 9);
    EXPECT_EQ(services.first(), "World Wide Web (https://)");
    const char *prefixes[] = {"https://", "http://", "ftp://", "gopher://", "mailto:", "news:",
                              "nntp://", "telnet://", "wais://"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ExternLink::ServicePrefix(i), prefixes[i]) << i;
    // An index past the nine services gives an empty prefix.
    EXPECT_EQ(ExternLink::ServicePrefix(9), "");

    EXPECT_EQ(ExternLink::BookmarkAddress("#sec", "/home/u/bm/book marks.html",
                                          "/home/u/site/a.htm"),
              "../bm/book%20marks.html#sec");
    EXPECT_EQ(ExternLink::BookmarkAddress("#sec", "/home/u/b.html", ""),
              "file:///home/u/b.html#sec");
    EXPECT_EQ(ExternLink::BookmarkAddress("http://x/#y", "/b.html", "/a.htm"), "http://x/#y");
}

TEST(TargetLists, CollectsTargetsAndReferencesAndProposes)
{
    // Tag and attribute names come in mixed case, and one NAME uses single quotes.
    const QString page = "<a name=\"x\">X</a> <A HREF=\"#x\">to x</A>\r\n"
                         "<a href=\"other.htm#part\">o</a> <a href=\"plain.htm\">p</a>\r\n"
                         "<A NAME='y'></A><a href=\"#\">top</a>";
    const TargetLists::Lists lists = TargetLists::Collect(page.toUtf8());
    EXPECT_EQ(lists.targets, QStringList({"x", "y"}));
    // Only hrefs that contain '#' count as references, listed in page order. "plain.htm" is left
    // out, and a bare "#" is kept.
    EXPECT_EQ(lists.references, QStringList({"#x", "other.htm#part", "#"}));

    EXPECT_EQ(TargetLists::ProposeReference("x", false), "<A href=\"#x\">");
    EXPECT_EQ(TargetLists::ProposeReference("x", true), "<a href=\"#x\">");
    EXPECT_EQ(TargetLists::ProposeTarget("#x", false), "<A name=\"x\">");
    EXPECT_EQ(TargetLists::ProposeTarget("other.htm#part", true), "<a name=\"part\">");
    // The target name is everything after the first '#', so "a.htm#b#c" proposes "b#c".
    EXPECT_EQ(TargetLists::ProposeTarget("a.htm#b#c", false), "<A name=\"b#c\">");
    EXPECT_EQ(TargetLists::ProposeReference("say \"x\"", false),
              "<A href=\"#say &quot;x&quot;\">");
}

TEST(FrameLayouts, TheNineLayouts)
{
    // Every layout ends with the noframes block and the closing frameset. A number with no layout,
    // such as 0, gives only this block.
    const QString noframes = "<NOFRAMES>\r\n\tDein Browser unterst&uuml;tzt keine Frames!\r\n"
                             "</NOFRAMES>\r\n</FRAMESET>";
    // Two-frame layout: %1 is rows or cols, and %2 is the split.
    const QString two = "<FRAMESET %1=\"%2\">\r\n\t<FRAME src=\"top.htm\">\r\n"
                        "\t<FRAME src=\"bottom.htm\">\r\n";
    const struct {
        int k;
        QString text;
    } cases[] = {
        {1, two.arg("rows", "30%,70%")},
        {2, two.arg("rows", "70%,30%")},
        {3, two.arg("cols", "30%,70%")},
        {4, two.arg("cols", "70%,30%")},
        {5, "<FRAMESET cols=\"30%,70%\">\r\n\t<FRAME src=\"left.html\">\r\n"
            "\t<FRAMESET rows=\"30%,70%\">\r\n\t\t<FRAME src=\"top.htm\">\r\n"
            "\t\t<FRAME src=\"bottom.htm\">\r\n\t</FRAMESET>\r\n"},
        {6, "<FRAMESET cols=\"30%,70%\">\r\n\t<FRAMESET rows=\"30%,70%\">\r\n"
            "\t\t<FRAME src=\"top.htm\">\r\n\t\t<FRAME src=\"bottom.htm\">\r\n\t</FRAMESET>\r\n"
            "\t<FRAME src=\"right.htm\">\r\n"},
        {7, "<FRAMESET rows=\"30%,70%\">\r\n\t<FRAME src=\"top.htm\">\r\n"
            "\t<FRAMESET cols=\"30%,70%\">\r\n\t\t<FRAME src=\"left.htm\">\r\n"
            "\t\t<FRAME src=\"right.htm\">\r\n\t</FRAMESET>\r\n"},
        {8, "<FRAMESET rows=\"30%,70%\">\r\n\t<FRAME src=\"top.htm\">\r\n"
            "\t<FRAMESET cols=\"70%,30%\">\r\n\t\t<FRAME src=\"left.htm\">\r\n"
            "\t\t<FRAME src=\"right.htm\">\r\n\t</FRAMESET>\r\n"},
        {9, "<FRAMESET rows=\"10%,80%,10%\">\r\n\t<FRAME src=\"top.htm\">\r\n"
            "\t<FRAME src=\"center.htm\">\r\n\t<FRAME src=\"bottom.htm\">\r\n"},
        {0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FrameLayouts::Text(c.k, false), c.text + noframes) << c.k;

    // With lower case on, tag names are lowered, but the noframes text stays as it is.
    const QString lower = FrameLayouts::Text(9, true);
    EXPECT_EQ(lower, "<frameset rows=\"10%,80%,10%\">\r\n\t<frame src=\"top.htm\">\r\n"
                     "\t<frame src=\"center.htm\">\r\n\t<frame src=\"bottom.htm\">\r\n"
                     "<noframes>\r\n\tDein Browser unterst&uuml;tzt keine Frames!\r\n"
                     "</noframes>\r\n</frameset>");
}

TEST(AppletTag, BuildsTheTag)
{
    // Only the code is set. Width and height are still written, empty.
    AppletFields codeOnly;
    codeOnly.code = "MyApplet.class";
    const struct {
        const char *name;
        AppletFields fields;
        // When lcFiles is set, code and codebase are lower-cased, while the other values stay as
        // typed.
        bool lcFiles;
        QString tag;
    } cases[] = {
        {"code only, lower-cased file", codeOnly, true,
         "<APPLET code=\"myapplet.class\" width=\"\" height=\"\">"},
        {"code only, as typed", codeOnly, false,
         "<APPLET code=\"MyApplet.class\" width=\"\" height=\"\">"},
        {"every field", {"A.class", "Lib/", "n", "alt \"t\"", "100", "50%", "2", "3", "left"},
         true,
         "<APPLET code=\"a.class\" codebase=\"lib/\" name=\"n\" alt=\"alt &quot;t&quot;\" "
         "width=\"100\" height=\"50%\" vspace=\"2\" hspace=\"3\" align=\"left\">"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppletTag::Build(c.fields, c.lcFiles), c.tag) << c.name;
    // The codebase is the folder part of the code path with its trailing slash. A bare file name
    // gives an empty codebase.
    EXPECT_EQ(AppletTag::CodebaseOf("classes/x/A.class"), "classes/x/");
    EXPECT_EQ(AppletTag::CodebaseOf("A.class"), "");
}

TEST(ScriptElement, WrapsTheSelection)
{
    const struct {
        const char *name;
        // Field order is language, type, source and script. The attributes come out as language,
        // src, type, and empty ones are left out.
        ScriptFields fields;
        bool lcFiles;
        WrapTexts texts;
    } cases[] = {
        {"nothing given", {"", "", "", ""}, false,
         {"<SCRIPT>\r\n<!--\r\n\r\n", "\r\n//-->\r\n</SCRIPT>"}},
        {"language, source, type, script", {"JavaScript", "text/javascript", "Js/A.js", "x=1;"},
         false,
         {"<SCRIPT language=\"JavaScript\" src=\"Js/A.js\" type=\"text/javascript\">\r\n"
          "<!--\r\nx=1;",
          "\r\n//-->\r\n</SCRIPT>"}},
        {"source lower-cased", {"", "", "Js/A.js", ""}, true,
         {"<SCRIPT src=\"js/a.js\">\r\n<!--\r\n\r\n", "\r\n//-->\r\n</SCRIPT>"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScriptElement::Build(c.fields, c.lcFiles), c.texts) << c.name;
    EXPECT_EQ(ScriptElement::Languages().size(), 8);
    EXPECT_EQ(ScriptElement::Types().size(), 6);
}

TEST(Footnotes, MarksAndNotesLinkToEachOther)
{
    // A style is chosen by index and tag case. Index 2 wraps the mark in "[ ]", index 0 uses SUP
    // and index 1 uses SUB.
    const Footnotes::Style brackets = Footnotes::StyleOf(2, false);
    // The mark is named fn<n> and links to fnref<n>. The note is named fnref<n> and links back to
    // fn<n>.
    EXPECT_EQ(Footnotes::Reference(12, brackets, false),
              "[ <A name=\"fn12\"><A href=\"#fnref12\">12</A></A> ]");
    EXPECT_EQ(Footnotes::Footnote(3, Footnotes::StyleOf(0, false), false, "See there."),
              "<SUP><A name=\"fnref3\"><A href=\"#fn3\">3</A></A></SUP> See there.");
    EXPECT_EQ(Footnotes::Reference(1, Footnotes::StyleOf(1, true), true),
              "<sub><a name=\"fn1\"><a href=\"#fnref1\">1</a></a></sub>");

    const struct {
        const char *typed, *shown;
    } numbers[] = {{"0", "1"}, {"", "1"}, {"-3", "1"}, {"7", "7"}, {"999", "999"}};
    for (const auto &n : numbers)
        EXPECT_EQ(Footnotes::NormalizedNumber(n.typed), n.shown) << n.typed;
    EXPECT_EQ(Footnotes::StyleCaptions().value(2), "In brackets  [ ]");
}

class LinkFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Creates any missing folders and returns the full path. The QFile closes when it goes out of
    // scope, so the bytes are on disk before the caller reads them.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = dir.filePath(name);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }
};

TEST_F(LinkFiles, ShortcutAddressesAreReadWhole)
{
    // A URL of 419 characters must come back complete.
    const QByteArray longUrl = "http://example.org/" + QByteArray(400, 'x');
    const struct {
        const char *name;
        QByteArray text;
        QByteArray url;
    } cases[] = {
        {"a.url", "[InternetShortcut]\r\nURL=http://a.b/\r\n", "http://a.b/"},
        {"long.url", "[InternetShortcut]\nURL=" + longUrl + "\n", longUrl},
        {"case.url", "[internetshortcut]\r\nurl = http://c/ \r\n", "http://c/"},
        {"l.desktop", "[Desktop Entry]\nType=Link\nName=X\nURL=https://d/e?f=1\n",
         "https://d/e?f=1"},
        {"other.url", "[Other]\nURL=http://no/\n", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Bookmarks::ShortcutURL(write(c.name, c.text)), QString::fromUtf8(c.url))
            << c.name;
    // A missing file gives an empty address.
    EXPECT_EQ(Bookmarks::ShortcutURL(dir.filePath("missing.url")), "");
}

TEST_F(LinkFiles, BookmarkFolderAndFile)
{
    const QString home = dir.filePath("home");
    QDir().mkpath(home);
    // With no Firefox folder, the home folder itself is returned.
    EXPECT_EQ(Bookmarks::BookmarkFolder(home), home);

    QDir().mkpath(home + "/.mozilla/firefox/abc.default-release");
    QDir().mkpath(home + "/.mozilla/firefox/old.default");
    write("home/.mozilla/firefox/profiles.ini",
          "[Profile1]\nName=old\nIsRelative=1\nPath=old.default\nDefault=1\n\n"
          "[Profile0]\nName=default-release\nIsRelative=1\nPath=abc.default-release\n");
    // Without an install section, the profile marked Default=1 is chosen.
    EXPECT_EQ(Bookmarks::BookmarkFolder(home), home + "/.mozilla/firefox/old.default");
    write("home/.mozilla/firefox/profiles.ini",
          "[Install4F96D1932A9F858E]\nDefault=abc.default-release\nLocked=1\n\n"
          "[Profile1]\nName=old\nIsRelative=1\nPath=old.default\nDefault=1\n");
    // A Default in an install section wins over a profile's Default=1.
    EXPECT_EQ(Bookmarks::BookmarkFolder(home), home + "/.mozilla/firefox/abc.default-release");

    const QString file = write("bookmarks.html",
                               "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                               "<DT><A HREF=\"https://www.debian.org/\" ADD_DATE=\"1\">Debian</A>\n"
                               "<DT><A HREF=\"#top\">Top</A>\n</DL>\n");
    // Each link in the file gives its caption and its address, a bare fragment included.
    const QList<mHTML::FoundLink> links = Bookmarks::ReadBookmarkFile(file);
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].caption, "Debian");
    EXPECT_EQ(links[0].address, "https://www.debian.org/");
    EXPECT_EQ(links[1].address, "#top");
}

} // namespace
