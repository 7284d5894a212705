// SPDX-License-Identifier: GPL-3.0-or-later
// Meta tag lines and offers, and reading and rewriting the <BODY> tag.
#include "markup/PrintQString.h"
#include "elements/BodyStyle.h"
#include "elements/BodyTag.h"
#include "elements/ElementText.h"
#include "elements/MetaTags.h"

#include <gtest/gtest.h>

using BodyTag::Field;

// The first argument picks http-equiv (true) or name (false) as the attribute, and the last one
// lowers the tag and attribute names. Content is escaped, so a double quote becomes &quot;.
TEST(MetaTagLines, LinesAndInsertedText)
{
    EXPECT_EQ(MetaTags::Line(true, "expires", "now", false),
              "<META http-equiv=\"expires\" content=\"now\">");
    EXPECT_EQ(MetaTags::Line(false, "robots", "all", true),
              "<meta name=\"robots\" content=\"all\">");
    // A double quote no longer breaks the attribute.
    EXPECT_EQ(MetaTags::Line(false, "description", "a \"b\"", false),
              "<META name=\"description\" content=\"a &quot;b&quot;\">");
}

// HeadInsertion returns the offset and text that put the lines into the head. Only lines whose
// name is new are kept, and the text carries its own CR LF breaks, so the caller inserts it
// unchanged.
TEST(MetaTagLines, InsertedWithoutEmptyLinesOrASecondTagOfAName)
{
    const QStringList lines{"<meta name=\"author\" content=\"Ann\">",
                            "<meta http-equiv=\"expires\" content=\"now\">"};
    // One case: the page, the lines offered, the offset expected, and the text expected at that
    // offset.
    struct Row {
        const char *document;
        QStringList lines;
        qsizetype at;
        const char *text;
    };
    // Offsets are counted in UTF-16 units. In the first case "<head>" and CR LF make 8, and "
    // <title>t</title>" makes 18 more, so the offset is 26: the end of the line above "</HEAD>",
    // before its CR LF. The text therefore opens with a break. Where "</head>" sits mid-line, the
    // lines are wrapped in breaks on both sides. A page without a head gets them at 0, each
    // followed by CR LF.
    const Row rows[] = {
        // At the end of the line above a "</head>" that starts its line.
        {"<head>\r\n  <title>t</title>\r\n  </HEAD>", lines, 26,
         "\r\n<meta name=\"author\" content=\"Ann\">"
         "\r\n<meta http-equiv=\"expires\" content=\"now\">"},
        {"<head>\n<title>t</title>\n</head>", {"<A>"}, 23, "\r\n<A>"},
        // Right before a "</head>" in the middle of a line, on lines of their own.
        {"<head><title>t</title></head>", {"<A>", "<B>"}, 22, "\r\n<A>\r\n<B>\r\n"},
        // The start of a document without a head.
        {"<p>x</p>", {"<A>"}, 0, "<A>\r\n"},
        // Empty lines go, as do names the head has (in any case) or an earlier line had.
        {"<head>\n<META NAME=Author content=\"Bo\">\n</head>",
         {"", "<meta name=\"author\" content=\"Ann\">", " ",
          "<meta name=\"robots\" content=\"all\">", "<meta name=\"robots\" content=\"none\">"},
         38, "\r\n<meta name=\"robots\" content=\"all\">"},
        {"<head>\n<meta name=\"author\" content=\"Bo\">\n</head>",
         {"<meta name=\"author\" content=\"Ann\">"}, 39, ""},
        // A name in the body is no name of the head.
        {"<head></head><meta name=\"author\" content=\"Bo\">", {"<meta name=\"author\">"}, 6,
         "\r\n<meta name=\"author\">\r\n"},
    };
    // SCOPED_TRACE tags any failure in this loop with the document it came from.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.document);
        const MetaTags::Insertion got =
            MetaTags::HeadInsertion(QString::fromUtf8(r.document), r.lines);
        EXPECT_EQ(got.text, QString::fromUtf8(r.text));
        // The offset is checked only when there is text, because an empty insertion puts nothing
        // anywhere.
        if (!got.text.isEmpty()) {
            EXPECT_EQ(got.at, r.at);
        }
    }
}

TEST(MetaTagLines, OffersByName)
{
    MetaTags::Context c;
    c.userName = "Ann";
    c.email = "ann@x.org";
    c.homepage = "http://x.org/";
    c.version = "1.2.3";
    c.year = 2026;
    using S = MetaTags::Offer::Source;
    // Only Fixed sources come with a list of choices. For the others the count is 0 and the value
    // is a suggestion or empty.
    struct Row { const char *name; S source; QString value; int choices; };
    const Row rows[] = {
        {"Content-Language", S::Languages, "en", 0},
        {"content-type", S::ContentTypes, "", 0},
        {"content-style-type", S::Text, "text/css", 0},
        {"content-script-type", S::Text, "text/javascript", 0},
        {"GENERATOR", S::Text, "Pennimore V.1.2.3 [en]", 0},
        {"reply-to", S::Text, "ann@x.org", 0},
        {"revisit-after", S::Text, "30 days", 0},
        {"author", S::Text, "Ann", 0},
        {"copyright", S::Text, "Ann - 2026", 0},
        {"distribution", S::Fixed, "global", 4},
        {"pragma", S::Text, "no-cache", 0},
        {"cache-control", S::Text, "no-cache", 0},
        {"expires", S::Text, "now", 0},
        {"rating", S::Text, "general", 0},
        {"refresh", S::Text, "5; URL=http://x.org/", 0},
        {"recource-type", S::Fixed, "document", 4},
        {"robots", S::Fixed, "all", 8},
        {"viewport", S::Text, "width=device-width, initial-scale=1", 0},
        {"anything", S::Text, "", 0},
    };
    for (const Row &r : rows) {
        // A name the table does not know falls back to free text with no value, as the last row
        // shows.
        const MetaTags::Offer o = MetaTags::OfferFor(r.name, c);
        EXPECT_EQ(o.source, r.source) << r.name;
        EXPECT_EQ(o.value, r.value) << r.name;
        EXPECT_EQ(o.choices.size(), r.choices) << r.name;
    }
    // The sixth robots choice is the combined noindex,nofollow.
    EXPECT_EQ(MetaTags::OfferFor("robots", c).choices.at(5), "noindex,nofollow");
}

TEST(ElementTextSearch, CaselessFindAndEditorPositions)
{
    const QString doc = "<html>\r\n<head>\n</Head>\r\n<BODY>";
    EXPECT_EQ(ElementText::FindCaseless(doc, u"</HEAD>"), 15);
    EXPECT_EQ(ElementText::LineColAt(doc, 15), (ElementText::LineCol{2, 0}));
    EXPECT_EQ(ElementText::LineColAt(doc, 3), (ElementText::LineCol{0, 3}));
    EXPECT_EQ(ElementText::LineColAt(doc, doc.size()), (ElementText::LineCol{3, 6}));
    EXPECT_EQ(ElementText::LineColAt(u"a\rb", 2), (ElementText::LineCol{1, 0}));
    // A version with two parts is padded to three with a trailing zero.
    EXPECT_EQ(ElementText::VersionText("2.1"), "2.1.0");
}

// Find returns the first tag named exactly "body", in any case, as a half-open range ending one
// past its '>'. For "<p><BODY bgcolor=\"#fff\">x", the tag starts at 3 and its 21 units end at 24.
TEST(BodyTagFind, FirstWholeBodyTagUpToItsClosingBracket)
{
    // A '>' inside a single- or double-quoted value does not close the tag. A tag with no closing
    // bracket counts as not found, giving -1 for both ends.
    struct Row { const char *name; QString doc; qsizetype start; qsizetype end; };
    const Row rows[] = {
        {"plain", "<p><BODY bgcolor=\"#fff\">x", 3, 24},
        {"longer names are no body", "<bodyx><body>", 7, 13},
        {"bracket inside a value", "<body onload=\"a>b\" class='c>d'>", 0, 31},
        {"line breaks inside", "<Body\r\n text=\"#000000\"\r\n>", 0, 25},
        {"none", "<html></html>", -1, -1},
        {"not closed", "<body bgcolor=", -1, -1},
    };
    for (const Row &r : rows) {
        const BodyTag::Location l = BodyTag::Find(r.doc);
        EXPECT_EQ(l.start, r.start) << r.name;
        EXPECT_EQ(l.end, r.end) << r.name;
    }
}

// Parse takes each attribute only by its whole name, so vlink and alink never fill link and an
// onload value never counts as text. The first of two equal names wins. A six-digit colour, with
// or without '#' or quotes, becomes '#' plus upper-case digits, while names and three-digit forms
// stay as written.
TEST(BodyTagParse, AttributesMatchByWholeName)
{
    struct Row { const char *name; QString tag; Field field; QString expected; };
    const Row rows[] = {
        {"lower-case digits under a capital name", "<body BGCOLOR=\"#ff00aa\">", Field::BgColor,
         "#FF00AA"},
        {"vlink before link fills only vlink", "<body vlink=\"#111111\">", Field::Link, ""},
        {"vlink before link", "<body vlink=\"#111111\" link=\"#222222\">", Field::Link,
         "#222222"},
        {"alink is not link", "<body alink=#333333>", Field::Link, ""},
        {"unquoted, no hash", "<body text=00ff00 >", Field::Text, "#00FF00"},
        {"a colour name stays as written", "<body bgcolor=\"White\">", Field::BgColor, "White"},
        {"three digits stay as written", "<body bgcolor=\"#fff\">", Field::BgColor, "#fff"},
        {"margins by whole name", "<body topmargin=0 leftmargin=\"5\">", Field::TopMargin, "0"},
        {"left margin", "<body topmargin=0 leftmargin=\"5\">", Field::LeftMargin, "5"},
        {"percent margin", "<body topmargin='10%'>", Field::TopMargin, "10%"},
        {"onload text is no text", "<body onload=\"text=1\" class=text>", Field::Text, ""},
        {"first of two", "<body text=\"#000001\" TEXT=\"#000002\">", Field::Text, "#000001"},
        {"background as a path", "<body background=\"img/bg%20a.gif\">", Field::Background,
         "/site/img/bg a.gif"},
    };
    for (const Row &r : rows) {
        // The second argument is the folder that a relative background is resolved against. The
        // background is also percent-decoded, so "img/bg%20a.gif" reads as "/site/img/bg a.gif".
        const BodyTag::Fields f = BodyTag::Parse(r.tag, "/site/");
        EXPECT_EQ(f.values[r.field], r.expected) << r.name;
    }
}

TEST(BodyTagRewrite, OnlyChangedAttributesChange)
{
    // The document path Rewrite gets is what a background is written relative to.
    const QString doc = "/site/index.htm";
    const QString tag = "<body class=\"home\" onload=\"init('a>b')\" BGCOLOR=#fff000\r\n"
                        "  style=\"margin:0\" text=\"red\" leftmargin=\"5\">";
    // Parse normalises "#fff000" to "#FFF000" for the dialog. Rewrite must compare the fields
    // rather than the text, or an unedited tag would be rewritten.
    const BodyTag::Fields old = BodyTag::Parse(tag, "/site/");
    EXPECT_EQ(old.values[Field::BgColor], "#FFF000");
    // No edit: the very same bytes, even where the colour was normalised for the box.
    EXPECT_EQ(BodyTag::Rewrite(tag, old, old, doc), tag);

    struct Row {
        const char *name;
        std::function<void(BodyTag::Fields &)> edit;
        QString expected;
    };
    // A changed value is replaced in place, in double quotes, and keeps the original name's case
    // (BGCOLOR). An emptied one is removed together with its leading blank. New ones go before '>'
    // in field order, so background, then link, then topmargin. A background is written relative
    // to "/site/" with a blank encoded as %20.
    const Row rows[] = {
        {"colour changed in place",
         [](BodyTag::Fields &f) { f.values[Field::BgColor] = "#00FF00"; },
         "<body class=\"home\" onload=\"init('a>b')\" BGCOLOR=\"#00FF00\"\r\n"
         "  style=\"margin:0\" text=\"red\" leftmargin=\"5\">"},
        {"emptied attribute dropped", [](BodyTag::Fields &f) { f.values[Field::Text].clear(); },
         "<body class=\"home\" onload=\"init('a>b')\" BGCOLOR=#fff000\r\n"
         "  style=\"margin:0\" leftmargin=\"5\">"},
        {"new ones after the last, in field order", [](BodyTag::Fields &f) {
             f.values[Field::TopMargin] = "0";
             f.values[Field::Link] = "#0000FF";
             f.values[Field::Background] = "/site/img/b g.png";
         },
         "<body class=\"home\" onload=\"init('a>b')\" BGCOLOR=#fff000\r\n"
         "  style=\"margin:0\" text=\"red\" leftmargin=\"5\" background=\"img/b%20g.png\" "
         "link=\"#0000FF\" topmargin=\"0\">"},
        {"a quote in a value", [](BodyTag::Fields &f) { f.values[Field::LeftMargin] = "5\""; },
         "<body class=\"home\" onload=\"init('a>b')\" BGCOLOR=#fff000\r\n"
         "  style=\"margin:0\" text=\"red\" leftmargin=\"5&quot;\">"},
    };
    for (const Row &r : rows) {
        // Each edit starts from a fresh copy of the parsed fields, so the cases do not build on
        // one another.
        BodyTag::Fields now = old;
        r.edit(now);
        EXPECT_EQ(BodyTag::Rewrite(tag, old, now, doc), r.expected) << r.name;
        // What was written reads back as what was entered.
        EXPECT_EQ(BodyTag::Parse(r.expected, "/site/"), now) << r.name;
    }
}

// With no tag to rewrite, Rewrite builds a new upper-case <BODY> holding only non-empty fields.
// The field order puts background, then bgcolor, then alink, then leftmargin. "/other/bg.gif" seen
// from "/a/b.htm" becomes "../other/bg.gif".
TEST(BodyTagRewrite, WithoutATagANewOneInFieldOrder)
{
    BodyTag::Fields now;
    EXPECT_EQ(BodyTag::Rewrite(QString(), {}, now, "/a/b.htm"), "<BODY>");
    now.values[Field::ALink] = "#FF0000";
    now.values[Field::BgColor] = "#FFFFFF";
    now.values[Field::Background] = "/other/bg.gif";
    now.values[Field::LeftMargin] = "10%";
    EXPECT_EQ(BodyTag::Rewrite(QString(), {}, now, "/a/b.htm"),
              "<BODY background=\"../other/bg.gif\" bgcolor=\"#FFFFFF\" alink=\"#FF0000\" "
              "leftmargin=\"10%\">");
}

// Html5Page skips leading bytes and blanks, ignores case, and allows blanks before '>'. It accepts
// only the bare html doctype, not one with PUBLIC, and a page without a doctype counts as not
// HTML5.
TEST(BodyStyle, OnlyAnHtml5DoctypeMakesStyleRules)
{
    const std::pair<const char *, bool> rows[] = {
        {"<!DOCTYPE html>\n<html>", true},
        {"\xEF\xBB\xBF  <!doctype HTML >", true},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", false},
        {"<html><body bgcolor=red>", false},
    };
    for (const auto &[page, html5] : rows)
        EXPECT_EQ(BodyStyle::Html5Page(QString::fromUtf8(page)), html5) << page;
}

// On an HTML5 page the body fields move out of the tag into CSS rules in a style element of the
// head. bgcolor becomes background-color, text becomes color, link and vlink become a:link and
// a:visited, and a margin gains px. An existing body rule is edited in place, and a rule or
// element left empty is removed. A selector list such as "html, body" is not the body's, so a new
// element is added.
TEST(BodyStyle, FieldsGoIntoTheHeadsStyleRulesAndOutOfTheBodyTag)
{
    using F = BodyTag::Fields;
    // Builds a Fields value from field-and-text pairs, leaving all other fields empty.
    auto fields = [](std::initializer_list<std::pair<Field, const char *>> set) {
        F f;
        for (const auto &[field, value] : set)
            f.values[field] = QString::fromUtf8(value);
        return f;
    };
    struct Row {
        const char *why;
        const char *page;
        F now;
        const char *expected;
    };
    const Row rows[] = {
        {"a new style element on its own lines; the body tag keeps only its other attributes",
         "<!DOCTYPE html>\n<html>\n<head>\n<title>t</title>\n</head>\n"
         "<body bgcolor=\"#FFFFFF\" class=\"x\">\n</body>\n",
         fields({{Field::BgColor, "#FFFFFF"}, {Field::Text, "#000000"}, {Field::Link, "#0000FF"},
                 {Field::TopMargin, "0"}}),
         "<!DOCTYPE html>\n<html>\n<head>\n<title>t</title>\n\t<style>\n"
         "\tbody { background-color: #FFFFFF; color: #000000; margin-top: 0px }\n"
         "\ta:link { color: #0000FF }\n\t</style>\n</head>\n<body class=\"x\">\n</body>\n"},
        {"the element's other rules and declarations stay; a rule left empty goes",
         "<!DOCTYPE html>\n<head>\n  <style>\n    h1 { color: red }\n"
         "    BODY { font-family: serif; color: #111111 }\n    a:link { color: #222222 }\n"
         "  </style>\n</head>\n<body>\n",
         fields({{Field::Text, "#333333"}, {Field::BgColor, "#EEEEEE"}, {Field::VLink, "#444"}}),
         "<!DOCTYPE html>\n<head>\n  <style>\n    h1 { color: red }\n"
         "    BODY { font-family: serif; color: #333333; background-color: #EEEEEE }\n"
         "    a:visited { color: #444 }\n  </style>\n</head>\n<body>\n"},
        {"an element left without rules goes with its line",
         "<!DOCTYPE html>\n<head>\n<style>\nbody { color: #111111 }\n</style>\n</head>\n<body>\n",
         F{}, "<!DOCTYPE html>\n<head>\n</head>\n<body>\n"},
        {"a rule shared with another selector is not the body's; CR LF and upper case kept",
         "<!DOCTYPE html>\r\n<HTML><HEAD><STYLE>html, body { margin: 0 }</STYLE></HEAD>\r\n"
         "<BODY background=\"img/b.png\" leftmargin=4>\r\n",
         fields({{Field::Background, "/site/img/b.png"}, {Field::LeftMargin, "8"}}),
         "<!DOCTYPE html>\r\n<HTML><HEAD><STYLE>html, body { margin: 0 }</STYLE>\r\n\t<STYLE>\r\n"
         "\tbody { background-image: url(\"img/b.png\"); margin-left: 8px }\r\n\t</STYLE>\r\n"
         "</HEAD>\r\n<BODY>\r\n"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.why);
        const QString page = QString::fromUtf8(r.page);
        // Parse reads the fields from the page as a whole, rules included, so the comparison below
        // goes from page to page.
        const F old = BodyStyle::Parse(page, "/site/");
        // A page written with "<HEAD>" gets an upper-case STYLE element. Every other page gets a
        // lower-case one.
        const bool lower = !page.contains(u"<HEAD>");
        const QString out = BodyStyle::Rewrite(page, old, r.now, "/site/page.htm", lower);
        EXPECT_EQ(out, QString::fromUtf8(r.expected));
        // Read back, the page shows what the dialog wrote.
        EXPECT_EQ(BodyStyle::Parse(out, "/site/"), r.now);
        // OK without a change leaves the page as it is.
        EXPECT_EQ(BodyStyle::Rewrite(page, old, old, "/site/page.htm", lower), page);
    }
}
