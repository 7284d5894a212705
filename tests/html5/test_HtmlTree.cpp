// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML5 parse with source positions: the browser's tree, and where each part stands.
#include "html5/HtmlTree.h"
#include "html5/LineIndex.h"

#include <gtest/gtest.h>

using html5::NodeKind;
using html5::Tree;

namespace {

// The first element with this tag in document order, or -1.
int find(const Tree &tree, const char *tag, int nth = 0)
{
    for (int i : tree.elementsInOrder())
        if (tree.node(i).tag == tag && nth-- == 0) return i;
    return -1;
}

QByteArray sourceOf(const QByteArray &page, int from, int to) { return page.mid(from, to - from); }

QByteArray tags(const Tree &tree)
{
    QByteArray out;
    for (int i : tree.elementsInOrder()) out += tree.node(i).tag + ' ';
    return out.trimmed();
}

} // namespace

TEST(HtmlTree, BuildsTheBrowsersTree)
{
    struct Case {
        const char *name;
        QByteArray page;
        QByteArray elements; // document order, as the browser lists them
    } cases[] = {
        {"implied tbody", "<table><tr><td>x</td></tr></table>",
         "html head body table tbody tr td"},
        {"p closed by p", "<p>one<p>two", "html head body p p"},
        {"foster parented text", "<table>x<tr><td>a</td></tr></table>",
         "html head body table tbody tr td"},
        {"template contents left out", "<template><p>in</p></template><p>out</p>",
         "html head template body p"},
        {"custom and svg elements", "<my-widget><svg><circle/></svg></my-widget>",
         "html head body my-widget svg circle"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tags(Tree::parse(c.page)), c.elements);
    }
}

TEST(HtmlTree, ElementsKnowWhereTheirTagsStand)
{
    const QByteArray page = "<!DOCTYPE html>\n<table>x<tr><td class=a>cell</td></tr></table>"
                            "<p>one<p>two</p>";
    const Tree tree = Tree::parse(page);
    EXPECT_TRUE(tree.hasDoctype());
    EXPECT_EQ(tree.doctypeName(), "html");
    EXPECT_FALSE(tree.quirks());

    const html5::Node &tbody = tree.node(find(tree, "tbody"));
    EXPECT_EQ(tbody.start, -1) << "the parser implied it";
    EXPECT_EQ(tbody.endTagStart, -1);

    const html5::Node &td = tree.node(find(tree, "td"));
    EXPECT_EQ(sourceOf(page, td.start, td.startEnd), "<td class=a>");
    EXPECT_EQ(sourceOf(page, td.endTagStart, td.endTagEnd), "</td>");
    EXPECT_EQ(td.end, td.endTagEnd);

    // The text before the first row goes before the table, and still knows its place.
    const html5::Node &body = tree.node(find(tree, "body"));
    const html5::Node &fostered = tree.node(body.children.front());
    EXPECT_EQ(fostered.kind, NodeKind::Text);
    EXPECT_EQ(fostered.text, "x");
    EXPECT_EQ(sourceOf(page, fostered.start, fostered.startEnd), "x");

    // A p closed by the next start tag has no end tag; its extent ends with its text.
    const html5::Node &first = tree.node(find(tree, "p"));
    EXPECT_EQ(first.endTagStart, -1);
    EXPECT_EQ(sourceOf(page, first.start, first.end), "<p>one");
    const html5::Node &second = tree.node(find(tree, "p", 1));
    EXPECT_EQ(sourceOf(page, second.start, second.end), "<p>two</p>");

    EXPECT_TRUE(Tree::parse("<p>no doctype").quirks());
}

TEST(HtmlTree, MisnestedFormattingKeepsItsSource)
{
    // </b> closes the <i> inside it; the browser reopens an <i> for the text after it.
    const QByteArray page = "<p><b><i>a</b>b</i>c</p>";
    const Tree tree = Tree::parse(page);
    EXPECT_EQ(tags(tree), "html head body p b i i");
    const html5::Node &reopened = tree.node(find(tree, "i", 1));
    ASSERT_EQ(reopened.children.size(), 1u);
    EXPECT_EQ(tree.node(reopened.children.front()).text, "b");
    EXPECT_EQ(sourceOf(page, reopened.start, reopened.startEnd), "<i>")
        << "the reopened element stands for the written <i>";
}

TEST(HtmlTree, AttributesGiveDecodedValuesAndTheirBytes)
{
    const QByteArray page = "<a href=\"x&amp;y\" title='t i' hidden data-x=v>link</a>";
    const Tree tree = Tree::parse(page);
    const html5::Node &a = tree.node(find(tree, "a"));
    ASSERT_EQ(a.attrs.size(), 4u);

    const html5::Attr *href = a.attr("href");
    ASSERT_TRUE(href);
    EXPECT_EQ(href->value, "x&y");
    EXPECT_EQ(sourceOf(page, href->valueStart, href->valueEnd), "x&amp;y");
    EXPECT_EQ(page.mid(href->nameStart, 4), "href");

    EXPECT_EQ(sourceOf(page, a.attr("title")->valueStart, a.attr("title")->valueEnd), "t i");
    EXPECT_EQ(a.attr("hidden")->valueStart, -1);
    EXPECT_EQ(a.attr("hidden")->value, "");
    EXPECT_EQ(sourceOf(page, a.attr("data-x")->valueStart, a.attr("data-x")->valueEnd), "v");
    EXPECT_EQ(a.attr("rel"), nullptr);
}

TEST(HtmlTree, ElementAtFindsTheInnermostWrittenElement)
{
    const QByteArray page = "<div id=d><table><tr><td>cell</td></tr></table> <p>a<b>bold</b> "
                            "tail</p></div> after";
    const Tree tree = Tree::parse(page);
    struct Case {
        const char *at; // the first occurrence of this text marks the offset
        const char *tag;
    } cases[] = {
        {"cell", "td"}, {"<td>", "td"}, {"</td>", "td"}, {"<tr>", "tr"},
        {"bold", "b"},  {" tail", "p"}, {"</p>", "p"},   {"id=d", "div"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at);
        const int found = tree.elementAt(int(page.indexOf(c.at)));
        ASSERT_GE(found, 0);
        EXPECT_EQ(tree.node(found).tag, c.tag);
    }
    // Past the last written element only implied ones (body, html) remain.
    EXPECT_EQ(tree.elementAt(int(page.indexOf(" after")) + 1), -1);
}

TEST(LineIndex, CountsLinesAndCharacters)
{
    const QByteArray text = "ab\r\nc\u00e9d\rx\n\n\tz";
    const html5::LineIndex index(text);
    EXPECT_EQ(index.lineCount(), 5);
    struct Case {
        int offset, line, column;
    } cases[] = {
        {0, 1, 1},  {2, 1, 3},  {4, 2, 1},        // "c" after CR LF
        {7, 2, 3},                                // "d": é is two bytes, one character
        {9, 3, 1},  {11, 4, 1}, {12, 5, 1}, {13, 5, 2}, // a tab is one column
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(index.line(c.offset), c.line);
        EXPECT_EQ(index.column(c.offset), c.column);
        EXPECT_EQ(index.offsetOf(c.line, c.column), c.offset);
    }
    EXPECT_EQ(index.offsetOf(1, 99), 2) << "a column past the end stops before the break";
    EXPECT_EQ(index.offsetOf(99, 1), int(text.size()));
}
