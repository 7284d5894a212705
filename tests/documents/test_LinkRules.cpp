// SPDX-License-Identifier: GPL-3.0-or-later
// Following links: the word at the caret, what it names on a small site in a temporary
// folder, colour values, pictures, the graphics command and anchor places.
#include "markup/PrintQString.h"
#include "documents/LinkRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// wordAt takes the run of link characters around a column in one line. A column right after the
// word still finds it. A query is cut from a plain file name but kept in a URL.
TEST(LinkRules, WordAtTheCaret)
{
    // A column between two spaces gives an empty word. A column past the end of the line is taken
    // as the line's end, so "short" at column 40 gives "short".
    const struct {
        const char *line;
        int column;
        const char *word;
    } rows[] = {
        {"<a href=\"sub/page.htm#sec\">x</a>", 12, "sub/page.htm#sec"},
        {"<a href=\"sub/page.htm#sec\">x</a>", 9, "sub/page.htm#sec"},    // first character
        {"<a href=\"sub/page.htm#sec\">x</a>", 25, "sub/page.htm#sec"},   // just after it
        {"<a href=\"r\xc3\xa9sum\xc3\xa9.htm\">", 12, "r\xc3\xa9sum\xc3\xa9.htm"},
        {"<img src='../img/a~b_c-d.png'>", 15, "../img/a~b_c-d.png"},
        {"see http://e.org/find?q=1&r=a%20b#top now", 8, "http://e.org/find?q=1&r=a%20b#top"},
        {"<a href=\"https://e.org/?q=1\">", 12, "https://e.org/?q=1"},
        {"local.htm?x=1", 2, "local.htm"},
        {"<body bgcolor=\"#FF0000\">", 2, "<body"},
        {"color: #f00;", 8, "#f00"},
        {"a  b", 2, ""},
        {"", 0, ""},
        {"short", 40, "short"},
    };
    // Lines go in as UTF-8, so the columns here count characters of the decoded string, not bytes.
    for (const auto &r : rows)
        EXPECT_EQ(LinkRules::wordAt(QString::fromUtf8(r.line), r.column),
                  QString::fromUtf8(r.word)) << r.line << " @" << r.column;
}

// Sets up a site root holding sub/page.htm, a name with a space and a non-ASCII name, all empty
// files, so resolve can be checked against what is on disk.
class LinkRulesSite : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // root ends in a slash, so the expected links are built by plain concatenation.
        root = m_dir.path() + u'/';
        QDir().mkpath(root + "sub");
        for (const QString &name : {QStringLiteral("sub/page.htm"), QStringLiteral("a b.htm"),
                                    QString::fromUtf8("résumé.htm")}) {
            QFile f(root + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir m_dir;
    QString root;
};

// resolve moves an anchor into target, drops a query, decodes percent escapes and joins relative
// names to the folder. Bare anchors, colour values, tags and web or mail addresses come back
// unjoined with their own type.
TEST_F(LinkRulesSite, WhatAWordNames)
{
    // A folder resolves to no link, while a missing file is still named. "Sub/page.htm" keeps its
    // case, so names are not matched case-insensitively against the disk.
    const struct {
        const char *word;
        QString link, target;
        const char *type;
    } rows[] = {
        {"sub/page.htm#sec", root + "sub/page.htm", "#sec", "file"},
        {"sub/page.htm", root + "sub/page.htm", "", "file"},
        {"sub/page.htm?x=1", root + "sub/page.htm", "", "file"},
        {"a%20b.htm", root + "a b.htm", "", "file"},
        {"r\xc3\xa9sum\xc3\xa9.htm", root + QString::fromUtf8("résumé.htm"), "", "file"},
        {"r%C3%A9sum%C3%A9.htm", root + QString::fromUtf8("résumé.htm"), "", "file"},
        {"sub/missing.htm#sec", root + "sub/missing.htm", "#sec", "file"},
        {"sub", "", "", "file"},                       // a folder
        {"Sub/page.htm", root + "Sub/page.htm", "", "file"},   // not there by that name
        {"#sec", "#sec", "", "file"},
        {"#FF0000", "#FF0000", "", "file"},
        {"<BODY", "<BODY>", "", ""},
        {"http://e.org/?q=1", "http://e.org/?q=1", "", "www"},
        {"https://e.org/", "https://e.org/", "", "www"},
        {"mailto:me@e.org", "mailto:me@e.org", "", "mailto"},
        {"", "", "", ""},
    };
    // The type is compared as Latin-1, so "" for the tag row means an empty type, not a missing
    // one.
    for (const auto &r : rows) {
        const LinkRules::Link got = LinkRules::resolve(QString::fromUtf8(r.word), root);
        EXPECT_EQ(got.link, r.link) << r.word;
        EXPECT_EQ(got.target, r.target) << r.word;
        EXPECT_EQ(got.type, QLatin1String(r.type)) << r.word;
    }
    EXPECT_EQ(LinkRules::resolve(QStringLiteral("sub/page.htm"), QString()).link, QString())
        << "a new document has no folder to resolve against";
}

// A colour value is # followed by exactly three or six hex digits. Pictures are matched on whole
// extensions of the last path part, ignoring case. The graphics command is split into a program
// and arguments.
TEST(LinkRules, ColourValuesPicturesAndTheGraphicsCommand)
{
    for (const char *yes : {"#F00", "#ff0000", "#0aB9c1"})
        EXPECT_TRUE(LinkRules::isColourValue(QString::fromLatin1(yes))) << yes;
    // "#FF00" has four digits and "#FF00001" has seven, and neither count is accepted.
    for (const char *no : {"#top", "#FF00", "#FF00001", "#", "FF0000", "#GG0000", "#sec1"})
        EXPECT_FALSE(LinkRules::isColourValue(QString::fromLatin1(no))) << no;

    // The extension list is one string, with each extension starting at a dot.
    const QString ext = QStringLiteral(".jpg.gif.bmp.png.dib");
    EXPECT_TRUE(LinkRules::isPicture(QStringLiteral("/x/a.PNG"), ext));
    EXPECT_TRUE(LinkRules::isPicture(QStringLiteral("/x/a.jpg"), ext));
    EXPECT_FALSE(LinkRules::isPicture(QStringLiteral("/x/a.jp"), ext)) << "whole extensions";
    EXPECT_FALSE(LinkRules::isPicture(QStringLiteral("/x/a.g"), ext));
    // ".png" in a folder name does not count, because only the final name's extension is checked.
    EXPECT_FALSE(LinkRules::isPicture(QStringLiteral("/x.png/readme"), ext));
    EXPECT_FALSE(LinkRules::isPicture(QStringLiteral("/x/a.htm"), ext));

    // Spaces, a semicolon and $( ) in the file name must stay inside one argument.
    const QString file = QStringLiteral("/pics/my pic;$(rm).png");
    EXPECT_EQ(LinkRules::graphicsCommand(QStringLiteral("gimp --new %1"), file),
              QStringList({"gimp", "--new", file}));
    // A quoted program path with spaces is one program, and with no %1 the file is appended as the
    // last argument.
    EXPECT_EQ(LinkRules::graphicsCommand(QStringLiteral("\"/opt/my editor/ed\""), file),
              QStringList({"/opt/my editor/ed", file}));
    // Each %1 is replaced, so the file appears twice.
    EXPECT_EQ(LinkRules::graphicsCommand(QStringLiteral("cmp %1 %1"), file),
              QStringList({"cmp", file, file}));
    // An empty command gives an empty list, which lets a caller tell that no program is
    // configured.
    EXPECT_TRUE(LinkRules::graphicsCommand(QString(), file).isEmpty());
}

// anchorPosition finds the first id or name attribute with exactly the given value, returning its
// start and, through length, its size. The attribute's name may be in any case and its value may
// be unquoted, but the value must match case-sensitively.
TEST(LinkRules, AnchorPlaces)
{
    const QString text = QStringLiteral("<p>top</p>\r\n<h2 class=x id='intro'>I</h2>\n"
                                        "<a NAME=\"old\">o</a><a name=late>l</a>\n"
                                        "<p id=\"intro\">again</p>");
    const struct {
        const char *name;
        const char *selected;   // "" when not found
    } rows[] = {
        {"intro", "id='intro'"}, {"old", "NAME=\"old\""}, {"late", "name=late"},
        {"missing", ""},         {"Intro", ""},
    };
    // "intro" occurs twice, and the earlier id='intro' is the one selected.
    for (const auto &r : rows) {
        qsizetype length = 0;
        const qsizetype at = LinkRules::anchorPosition(text, QString::fromLatin1(r.name), &length);
        EXPECT_EQ(at < 0 ? QString() : text.mid(at, length), QString::fromLatin1(r.selected))
            << r.name;
    }
    int line = -1, col = -1;
    LinkRules::lineColumnOf(text, text.indexOf(QLatin1String("id='")), &line, &col);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(col, 12);
    LinkRules::lineColumnOf(text, text.indexOf(QLatin1String("name=late")), &line, &col);
    EXPECT_EQ(line, 2);
}

} // namespace
