// SPDX-License-Identifier: GPL-3.0-or-later
// Paired tags: which start tag a typed ">" closes, what "</" completes, partners and elements.
#include "editing/TagPairs.h"

#include <gtest/gtest.h>

#include <ostream>

// Quoted UTF-8 text for QString values in gtest messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

TEST(TagPairs, StartTagToCloseOnlyForStartTagsOfElementsWithContent)
{
    struct Row {
        const char *before;
        const char *name;   // nullptr: nothing to close
    };
    // Only a start tag whose element has content closes: void elements in any case, end tags, a
    // trailing slash, a finished tag, an open attribute quote, comments, doctypes and a < followed
    // by a blank give nothing, while a > inside a quoted value does not end the tag.
    const Row rows[] = {
        {"<p", "p"},
        {"text <section class=\"a\"", "section"},
        {"<a href='x>y'", "a"},
        {"<my-card", "my-card"},
        {"<br", nullptr},
        {"<IMG src=\"x\"", nullptr},
        {"</p", nullptr},
        {"<p/", nullptr},
        {"<p>", nullptr},
        {"<a href=\"x", nullptr},
        {"<!-- x", nullptr},
        {"<!DOCTYPE html", nullptr},
        {"a < b", nullptr},
        {"no tag", nullptr},
    };
    for (const Row &r : rows) {
        // value_or turns a missing name into "(none)", so such a row fails with a readable value.
        const std::optional<QString> got = TagPairs::StartTagToClose(QString::fromUtf8(r.before));
        if (r.name)
            EXPECT_EQ(got.value_or("(none)"), QString::fromUtf8(r.name)) << r.before;
        else
            EXPECT_FALSE(got) << r.before;
    }
}

TEST(TagPairs, RawTextIsCommentsScriptsAndStyles)
{
    struct Row {
        const char *before;
        bool raw;
    };
    // Raw text runs from an opened comment, script or style to its end; a script start tag not yet
    // finished with > has not begun it.
    const Row rows[] = {
        {"<p>x", false},
        {"<!-- note <b", true},
        {"<!-- a --> <b", false},
        {"<script>if (a <b", true},
        {"<script src=x></script><b", false},
        {"<style>p", true},
        {"<script type=\"module\"", false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(TagPairs::InRawText(QString::fromUtf8(r.before)), r.raw) << r.before;
}

TEST(TagPairs, OpenElementIsTheInnermostUnclosedOne)
{
    struct Row {
        const char *text;
        const char *name;
    };
    // Void elements and self-closing tags open nothing; an end tag closes everything opened inside
    // the element it names, as </div> does for span; an end tag with no open element of its name
    // is ignored; comments and script text are skipped.
    const Row rows[] = {
        {"<div><p>x", "p"},
        {"<div><p>x</p>", "div"},
        {"<ul><li>a<br><img src=x>", "li"},
        {"<div><span>x</div><em>", "em"},
        {"<section><p>a</b>", "p"},
        {"<div><!-- <p> --><script>var s = '<b>';</script>", "div"},
        {"<div><svg/>", "div"},
    };
    for (const Row &r : rows) {
        const QString text = QString::fromUtf8(r.text);
        EXPECT_EQ(TagPairs::OpenElementAt(text, text.size()).value_or("(none)"),
                  QString::fromUtf8(r.name))
            << r.text;
    }
    // Offset 8 is the end of the text, after </p>, where nothing is open.
    EXPECT_FALSE(TagPairs::OpenElementAt(u"<p>a</p>", 8));
}

TEST(TagPairs, MatchingTagCountsNestedElementsOfTheSameName)
{
    // The outer start tag holds a quoted >, so it runs from 0 to 11, end being one past its own >;
    // the inner div starts at 11, and offset 17 falls in its text "in".
    const QString t = QStringLiteral("<div a=\">\"><div>in</div><p>x</p></div><br>");
    const auto outer = TagPairs::TagAt(t, 1);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->name, "div");
    EXPECT_EQ(outer->end, 11);
    const auto close = TagPairs::MatchingTag(t, *outer);
    ASSERT_TRUE(close);
    EXPECT_EQ(t.mid(close->start, close->end - close->start), "</div>");
    EXPECT_EQ(close->start, t.lastIndexOf("</div>"));
    // Matching goes both ways: from the end tag back to the start tag at 0.
    const auto back = TagPairs::MatchingTag(t, *close);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->start, 0);
    const auto inner = TagPairs::TagAt(t, 13);
    ASSERT_TRUE(inner);
    // Nesting is counted, so the inner start tag pairs with the first </div> and the outer one
    // with the last.
    EXPECT_EQ(TagPairs::MatchingTag(t, *inner)->start, t.indexOf("</div>"));
    const auto br = TagPairs::TagAt(t, t.size() - 1);
    ASSERT_TRUE(br);
    EXPECT_TRUE(br->selfClosing);
    EXPECT_FALSE(TagPairs::MatchingTag(t, *br));
    EXPECT_FALSE(TagPairs::TagAt(t, 17));   // in "in", no tag
}

TEST(TagPairs, ElementAtIsTheTagsElementOrTheInnermostAround)
{
    const QString t = QStringLiteral("<ul><li>one</li><li>two <b>x</b></li></ul>");
    // Whole element from start() to end(), and its contents between the tags.
    auto text = [&](const TagPairs::Element &e) { return t.mid(e.start(), e.end() - e.start()); };
    auto contents = [&](const TagPairs::Element &e) {
        return t.mid(e.contentStart(), e.contentEnd() - e.contentStart());
    };
    const auto inText = TagPairs::ElementAt(t, t.indexOf("two") + 1);
    ASSERT_TRUE(inText);
    EXPECT_EQ(text(*inText), "<li>two <b>x</b></li>");
    EXPECT_EQ(contents(*inText), "two <b>x</b>");
    // An offset inside </b> gives the b element, not the li around it; offset 1, inside <ul>,
    // gives the ul, whose contents are both li elements.
    const auto onEndTag = TagPairs::ElementAt(t, t.indexOf("</b>") + 2);
    ASSERT_TRUE(onEndTag);
    EXPECT_EQ(text(*onEndTag), "<b>x</b>");
    const auto onStart = TagPairs::ElementAt(t, 1);
    ASSERT_TRUE(onStart);
    EXPECT_EQ(contents(*onStart), "<li>one</li><li>two <b>x</b></li>");
    EXPECT_FALSE(TagPairs::ElementAt(u"plain text", 3));
}

TEST(TagPairs, Html5DoctypeIsTheOneWithoutAPublicIdentifier)
{
    EXPECT_TRUE(TagPairs::Html5Doctype(u"<!DOCTYPE html>\n<html>"));
    // A byte order mark before the doctype, any case of DOCTYPE and HTML, and a blank before > are
    // all accepted.
    EXPECT_TRUE(TagPairs::Html5Doctype(u"\xFEFF<!doctype HTML >"));
    EXPECT_FALSE(TagPairs::Html5Doctype(
        u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));
    EXPECT_FALSE(TagPairs::Html5Doctype(u"<html><body>"));
}

} // namespace
