// SPDX-License-Identifier: GPL-3.0-or-later
// The link collector and the address kinds: tables of pages, and the one-pass collector
// against a plain transcription of the cut-and-search rule on generated pages.
#include "PrintQString.h"
#include "base/AnsiText.h"
#include "markup/ParseLinks.h"
#include "markup/ListFile.h"
#include "markup/MarkupCommands.h"
#include "markup/mHTML.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using mHTML::FoundLink;

// The three fields the tests compare, taken from each FoundLink so that expected rows can be
// written as brace lists.
struct Link {
    QString caption, address, kind;
};

// Runs the collector with no file name, so the text itself is searched. An empty attribute
// searches href and then src, as the rows show; ask is the question callback.
QList<Link> parse(const QString &text, const QString &attribute = {},
                  const mHTML::AskLycos &ask = {})
{
    QList<FoundLink> found;
    mHTML::ParseLinks(found, {}, text, attribute, ask);
    QList<Link> out;
    for (const FoundLink &f : found)
        out.append({f.caption, f.address, f.kind});
    return out;
}

// The same search over UTF-8 bytes; the tables and the generated pages require it to match the
// QString path link for link.
QList<Link> parseUtf8(const QByteArray &utf8, const QString &attribute = {})
{
    QList<FoundLink> found;
    mHTML::ParseLinksUtf8(found, utf8, attribute);
    QList<Link> out;
    for (const FoundLink &f : found)
        out.append({f.caption, f.address, f.kind});
    return out;
}

// Turns a list into one printable string, so that a failed EXPECT_EQ shows both lists in full.
std::string show(const QList<Link> &links)
{
    // Joined as a QString: GCC 12 at -O3 warns (-Wrestrict) on "[" + std::string, wrongly.
    QString s;
    for (const Link &l : links)
        s += QLatin1Char('[') + l.caption + QLatin1String(" | ") + l.address
             + QLatin1String(" | ") + l.kind + QLatin1String("] ");
    return s.toStdString();
}

// The kind depends only on how the address begins, in any letter case. A known scheme with its
// colon picks the kind, and http and https also need "//". javascript:, data: and tel: count as
// web links. Anything else is file: an empty address, a fragment, or a name that merely starts
// with a scheme word, like telephone.htm.
TEST(URLType, KindsByTheStartOfTheAddress)
{
    const struct {
        const char *address, *kind;
    } rows[] = {
        {"http://example.org/", "www"},   {"HTTP://EXAMPLE.ORG", "www"},
        {"https://example.org/", "www"},  {"HtTpS://x", "www"},
        {"javascript:void(0)", "www"},    {"data:image/png;base64,AA", "www"},
        {"tel:+491234", "www"},           {"telnet:host", "telnet"},
        {"gopher:host", "gopher"},        {"mailto:a@b.c", "mailto"},
        {"MailTo:a@b.c", "mailto"},       {"file:///home/x.htm", "file"},
        {"ftp://host/x", "ftp"},          {"news:comp.lang", "news"},
        {"page.htm", "file"},             {"#top", "file"},
        {"../up/x.htm", "file"},          {"", "file"},
        {"http:/one-slash", "file"},      {"httpsite.htm", "file"},
        {"telephone.htm", "file"},        {"database.htm", "file"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(mHTML::URLType(QString::fromUtf8(r.address)), QLatin1String(r.kind))
            << r.address;
    // www and mailto count as remote, file does not.
    EXPECT_TRUE(mHTML::IsRemoteType(QStringLiteral("www")));
    EXPECT_TRUE(mHTML::IsRemoteType(QStringLiteral("mailto")));
    EXPECT_FALSE(mHTML::IsRemoteType(QStringLiteral("file")));
}

// Each row gives the page, the attribute (empty for the default) and the links in the order found.
// With the default attribute all href links come before all src links, so in the first row the img
// is listed after the a that follows it. A caption is the text after the tag up to the next "</"
// or the next tag carrying the attribute. When nothing is left, the caption is the address.
TEST(ParseLinks, Pages)
{
    const struct {
        const char *name, *text, *attribute;
        QList<Link> expected;
    } rows[] = {
        {"href before src, both kinds",
         "<img src=\"pic.png\"><a href=\"a.htm\">A</a>", "",
         {{"A", "a.htm", "file"}, {"A", "pic.png", "file"}}},
        {"single quotes, bare value, blanks around =",
         "<a href='one.htm'>1</a><a HREF = two.htm>2</a><a href=\"  three.htm  \">3</a>", "",
         {{"1", "one.htm", "file"}, {"2", "two.htm", "file"}, {"3", "three.htm", "file"}}},
        {"the word outside a tag or inside another name is no attribute",
         "<p>set href=\"no.htm\" here</p><a data-href=\"no2.htm\" href=\"yes.htm\">Y</a>"
         "<a hreflang=\"de\">x</a>", "",
         {{"Y", "yes.htm", "file"}}},
        {"an attribute without = is passed over",
         "<a href title=\"t\">x</a><a href=\"b.htm\">B</a>", "",
         {{"B", "b.htm", "file"}}},
        {"caption stops at the next tag with the attribute",
         "<img src=\"a.png\"><img src=\"b.png\"> text <b>bold</b> rest", "",
         {{"a.png", "a.png", "file"}, {"text bold", "b.png", "file"}}},
        {"caption: first tag removed, then all tags, CR LF to blanks",
         "<a href=\"x.htm\"><b>Bold</b> and\r\nmore</a>", "",
         {{"Bold", "x.htm", "file"}}},
        {"caption of tags only is the address",
         "<a href=\"x.htm\"><img src=\"i.gif\"></a>", "",
         {{"x.htm", "x.htm", "file"}, {"i.gif", "i.gif", "file"}}},
        {"a > inside a quoted value does not end the tag",
         "<a title=\"a > b\" href=\"x.htm\">X</a>", "",
         {{"X", "x.htm", "file"}}},
        {"the first of two equal attributes counts",
         "<a href=\"one.htm\" href=\"two.htm\">X</a>", "",
         {{"X", "one.htm", "file"}}},
        {"attribute named by the caller, any case",
         "<a href=\"x.htm\">x</a><frame SRC=\"f.htm\"><body background=\"bg.gif\">B</body>",
         "Background",
         {{"B", "bg.gif", "file"}}},
        {"secure and script addresses are web links",
         "<a href=\"https://e.org/?q=1&r=2\">E</a><a href=\"javascript:go()\">J</a>", "",
         {{"E", "https://e.org/?q=1&r=2", "www"}, {"J", "javascript:go()", "www"}}},
        {"a value whose quote never closes ends the search",
         "<a href=\"ok.htm\">OK</a><a href=\"broken.htm>never", "",
         {{"OK", "ok.htm", "file"}}},
        {"a tag without > ends at the next <",
         "<a href=\"a.htm\" <a href=\"b.htm\">B</a>", "",
         {{"a.htm", "a.htm", "file"}, {"B", "b.htm", "file"}}},
        {"no links", "<p>plain text</p>", "", {}},
        {"marker with < is a substring anywhere",
         "<a name=\"top\">Top</a> text <A NAME=sec>Section</A> <a  name=\"far\">x</a>",
         "<A NAME",
         {{"Top", "top", "file"}, {"Section", "sec", "file"}}},
        {"marker without = takes the next double-quoted text",
         "<a name id=\"x\">X</a>", "<A NAME", {{"X", "x", "file"}}},
    };
    // Every row goes through both the QString and the UTF-8 path.
    for (const auto &r : rows) {
        const QList<Link> got = parse(QString::fromUtf8(r.text), QString::fromUtf8(r.attribute));
        EXPECT_EQ(show(got), show(r.expected)) << r.name;
        EXPECT_EQ(show(parseUtf8(r.text, QString::fromUtf8(r.attribute))), show(r.expected))
            << r.name << " (UTF-8)";
    }
}

TEST(ParseLinks, OffsetsPointAtTheAttribute)
{
    // The offset of each link is the position of its attribute name in the text, past the newline
    // and the class attribute before it.
    const QString text = QStringLiteral("<p>\n<a class=x href=\"a.htm\">A</a>\n<img src=b.png>");
    QList<FoundLink> found;
    mHTML::ParseLinks(found, {}, text, {});
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(text.mid(found[0].offset, 4), QStringLiteral("href"));
    EXPECT_EQ(text.mid(found[1].offset, 3), QStringLiteral("src"));
}

// The callback is asked at most once per call, and only when some address belongs to the host it
// concerns, matched in any case. true drops every such link, here two of three; false keeps all
// three.
TEST(ParseLinks, LycosQuestionOncePerCall)
{
    const QString page = QStringLiteral(
        "<a href=\"http://www.lycos.com/a\">1</a><a href=\"x.htm\">2</a>"
        "<img src=\"http://LYCOS.de/p.gif\">");
    int asked = 0;
    const QList<Link> yes = parse(page, {}, [&] { ++asked; return true; });
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(yes.size(), 1);
    EXPECT_EQ(yes[0].address, QStringLiteral("x.htm"));

    asked = 0;
    const QList<Link> no = parse(page, {}, [&] { ++asked; return false; });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(no.size(), 3);

    asked = 0;
    parse(QStringLiteral("<a href=\"x.htm\">x</a>"), {}, [&] { ++asked; return true; });
    EXPECT_EQ(asked, 0) << "no such address, no question";
}

// A non-empty file name wins over the text, which is then ignored. The file's bytes are decoded,
// so the accented letter arrives as one character in both address and caption.
TEST(ParseLinks, ReadsTheFileWhenOneIsNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a href=\"caf\xe9.htm\">Caf\xe9</a>");   // Windows-1252
    f.close();
    QList<FoundLink> found;
    mHTML::ParseLinks(found, path, QStringLiteral("<a href=\"ignored\">"), {});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].address, QString::fromUtf8("café.htm"));
    EXPECT_EQ(found[0].caption, QString::fromUtf8("Café"));

    // A missing file yields no links; the collector does not fall back to the text.
    found.clear();
    mHTML::ParseLinks(found, dir.filePath(QStringLiteral("missing.htm")),
                      QStringLiteral("<a href=\"x\">"), {});
    EXPECT_TRUE(found.isEmpty());
}

// --- the cut-and-search rule, one link at a time on a working copy ---

QList<Link> ruleCollect(QString work, const QString &attribute)
{
    // Cuts a working copy down one link at a time. It finds the upper-cased name, cuts the copy
    // there, takes the next two double quotes as the address, drops everything up to the next >
    // and takes the caption up to the next "</". For an a tag with href "x.htm" followed by
    // "<b>B</b>", the address is x.htm and the caption "<b>B" cleans to B. Copying and
    // upper-casing on every round make this slow on large pages.
    QList<Link> out;
    const QString name = attribute.toUpper();
    while (true) {
        // Both sides are upper-cased, so the search ignores case, and it does not check that the
        // name stands inside a tag.
        const qsizetype at = work.toUpper().indexOf(name);
        if (at < 0)
            break;
        work = work.mid(at);
        const qsizetype q1 = work.indexOf(u'"');
        const qsizetype q2 = q1 < 0 ? -1 : work.indexOf(u'"', q1 + 1);
        // A value whose closing quote is missing ends the collection.
        if (q2 < 0)
            break;
        const QString address = AnsiText::trimBlanks(work.mid(q1 + 1, q2 - q1 - 1));
        work = work.mid(q2 + 1);
        const qsizetype gt = work.indexOf(u'>');
        // Without a > nothing is left, and the next round finds no name and stops.
        work = gt < 0 ? QString() : work.mid(gt + 1);
        const qsizetype close = work.indexOf(QLatin1String("</"));
        QString caption = close < 0 ? work : work.left(close);
        caption = AnsiText::trimBlanks(mHTML::CleanUpCaption(caption));
        caption = AnsiText::trimBlanks(mHTML::StripHTML(caption));
        // A caption that is empty after cleaning falls back to the address.
        out.append({caption.isEmpty() ? address : caption, address, mHTML::URLType(address)});
    }
    return out;
}

// Pages where every value is double-quoted inside a tag and every caption is closed by "</"
// before the next link: there both ways must agree.
QString generatedPage(QRandomGenerator &rng)
{
    // The counts passed to rng.bounded below, 8 and 6, must match these arrays. The empty address
    // and the one with blanks test an empty value and trimming. Case 3 carries no link, and case 4
    // carries only the name attribute that "<A NAME" looks for.
    static const char *const addresses[] = {"a.htm", "sub/b.html#x", "#top", "http://e.org/",
                                            "mailto:me@x.org", "Pic.PNG", "", " c d.htm "};
    static const char *const captions[] = {"", "Text", "<b>Bold</b>", "two\r\nlines",
                                           " spaced ", "<i>x</i> <u>y\xc3\xa9"};
    QString page;
    const int parts = rng.bounded(1, 30);
    for (int i = 0; i < parts; ++i) {
        const QString addr = QString::fromUtf8(addresses[rng.bounded(8)]);
        const QString cap = QString::fromUtf8(captions[rng.bounded(6)]);
        switch (rng.bounded(6)) {
        case 0: page += QStringLiteral("<a href=\"%1\">%2</a>").arg(addr, cap); break;
        case 1: page += QStringLiteral("<A class=\"c\" HREF=\"%1\">%2</A>").arg(addr, cap); break;
        case 2: page += QStringLiteral("<img alt=\"p\" src=\"%1\">%2</p>").arg(addr, cap); break;
        case 3: page += QStringLiteral("<p class=\"x\">words and more</p>\r\n"); break;
        case 4: page += QStringLiteral("<A name=\"%1\">%2</a>").arg(addr, cap); break;
        default: page += QStringLiteral(" plain text "); break;
        }
    }
    return page;
}

TEST(ParseLinks, AgreesWithTheRuleOnWellFormedPages)
{
    // A fixed seed brings a failing page back on every run, and the assertion prints that page.
    QRandomGenerator rng(12);
    QTemporaryDir dir;
    const QString utf8File = dir.filePath(QStringLiteral("u.htm"));
    const QString ansiFile = dir.filePath(QStringLiteral("a.htm"));
    for (int i = 0; i < 500; ++i) {
        const QString page = generatedPage(rng);
        // Expected: all href links and then all src links, the order the collector returns.
        QList<Link> expected = ruleCollect(page, QStringLiteral("HREF"));
        expected.append(ruleCollect(page, QStringLiteral("SRC")));
        ASSERT_EQ(show(parse(page)), show(expected)) << page.toStdString();
        ASSERT_EQ(show(parseUtf8(page.toUtf8())), show(expected)) << page.toStdString();
        const QList<Link> names = ruleCollect(page, QStringLiteral("<A NAME"));
        ASSERT_EQ(show(parse(page, QStringLiteral("<A NAME"))), show(names)) << page.toStdString();
        ASSERT_EQ(show(parseUtf8(page.toUtf8(), QStringLiteral("<A NAME"))), show(names))
            << page.toStdString();

        // Every fifth page from a file too, in UTF-8 and in Windows-1252, read as bytes.
        if (i % 5 != 0)
            continue;
        QByteArray ansi;
        // The generated text must encode to Windows-1252 for the byte copy; read from a file,
        // either encoding must give the links found in the text.
        ASSERT_TRUE(AnsiText::toWindows1252(page, &ansi));
        for (const auto &[path, bytes] : {std::pair(utf8File, page.toUtf8()),
                                          std::pair(ansiFile, ansi)}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            QList<FoundLink> found;
            mHTML::ParseLinks(found, path, {}, {});
            QList<Link> fromFile;
            for (const FoundLink &l : found)
                fromFile.append({l.caption, l.address, l.kind});
            ASSERT_EQ(show(fromFile), show(expected)) << path.toStdString();
        }
    }
}

TEST(ParseLinks, LinearOnALargePage)
{
    // Every tag an <img>, no "</" at all: the cut-and-search rule copies the rest of the
    // page for each link.
    QString page;
    // Each caption ends at the next img tag, so once trimmed it is "caption"; the last one runs to
    // the end of the page.
    for (int i = 0; i < 200000; ++i)
        page += QStringLiteral("<img src=\"p%1.png\"> caption ").arg(i);
    QList<FoundLink> found;
    mHTML::ParseLinks(found, {}, page, {});
    ASSERT_EQ(found.size(), 200000);
    EXPECT_EQ(found.last().caption, QStringLiteral("caption"));
}

// A bookmark file, list file, character table or script is whatever the user picked: a pipe
// or a device is refused at once, neither waited on nor read until memory runs out.
TEST(ParseLinks, PipesAndDevicesAreRefusedNotRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("bookmarks.htm");
    // A named pipe with no writer: opening it for reading blocks, so a reader that waited on it
    // would hang the test. /dev/zero never ends.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
        QList<FoundLink> found;
        mHTML::ParseLinks(found, path, QString(), QString());
        EXPECT_TRUE(found.isEmpty()) << path.toStdString();
        // Each of the four readers of user-picked files refuses both paths.
        EXPECT_FALSE(mMain::ReadListFile(path).found) << path.toStdString();
        EXPECT_FALSE(mHTML::ReadSpecCharList(path).found) << path.toStdString();
        EXPECT_FALSE(MarkupCommands::ReadScriptFile(path).ok) << path.toStdString();
    }
}

} // namespace
