// SPDX-License-Identifier: GPL-3.0-or-later
// Abbreviations: the text each form of the syntax expands to, its empty places, and what
// stays as typed.
#include "editing/Abbreviation.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest looks for a PrintTo overload matching the value's type, so failures on QStrings print both
// texts in quotes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The expansion with "|" at each empty place, so a row shows text and places together.
QString marked(const Abbreviation::Expansion &e)
{
    QString out = e.text;
    for (qsizetype i = e.stops.size() - 1; i >= 0; --i)
        out.insert(e.stops[i], u'|');
    return out;
}

struct Row {
    const char *name;
    const char *abbreviation;
    const char *expected;   // "\n" line breaks, two blanks a level, "|" the empty places
};

TEST(Abbreviation, ExpandsEachFormOfTheSyntax)
{
    // The rows show that an implicit tag depends on its parent: li under ul, td under tr, span
    // under an inline element, div elsewhere. Block siblings go on separate lines and inline ones
    // stay together. "$" numbers, "$$" pads to two digits, "@-" counts down, and "@5" starts at 5.
    // Text in braces fills the element, so it leaves no empty place there.
    const Row rows[] = {
        {"element", "p", "<p>|</p>"},
        {"void element", "br", "<br>"},
        {"default attributes", "img", "<img src=\"|\" alt=\"|\">"},
        {"child", "ul>li", "<ul>\n  <li>|</li>\n</ul>"},
        {"repeat", "ul>li*3", "<ul>\n  <li>|</li>\n  <li>|</li>\n  <li>|</li>\n</ul>"},
        {"id and class", "div.card#main", "<div class=\"card\" id=\"main\">|</div>"},
        {"two classes", "p.a.b", "<p class=\"a b\">|</p>"},
        {"implicit div", ".box", "<div class=\"box\">|</div>"},
        {"implicit li", "ul>.item", "<ul>\n  <li class=\"item\">|</li>\n</ul>"},
        {"implicit td", "table>tr>.c*2",
         "<table>\n  <tr>\n    <td class=\"c\">|</td>\n    <td class=\"c\">|</td>\n"
         "  </tr>\n</table>"},
        {"implicit span in inline", "em>.x", "<em><span class=\"x\">|</span></em>"},
        {"siblings of blocks", "h1+p", "<h1>|</h1>\n<p>|</p>"},
        {"inline siblings stay on a line", "b+i", "<b>|</b><i>|</i>"},
        {"inline child", "p>a", "<p><a href=\"|\">|</a></p>"},
        {"climb up", "div>p^footer", "<div>\n  <p>|</p>\n</div>\n<footer>|</footer>"},
        {"climb two", "main>section>p^^aside",
         "<main>\n  <section>\n    <p>|</p>\n  </section>\n</main>\n<aside>|</aside>"},
        {"group", "(dt+dd)*2",
         "<dt>|</dt>\n<dd>|</dd>\n<dt>|</dt>\n<dd>|</dd>"},
        {"group then sibling", "div>(header>h1)+footer",
         "<div>\n  <header>\n    <h1>|</h1>\n  </header>\n  <footer>|</footer>\n</div>"},
        {"attributes", "a[href=/x title=\"Two words\"]",
         "<a href=\"/x\" title=\"Two words\">|</a>"},
        {"empty and boolean attributes", "input[value required]",
         "<input type=\"text\" name=\"|\" value=\"|\" required>"},
        {"text", "a{Home}", "<a href=\"|\">Home</a>"},
        {"text alone", "p>{Hi}+b", "<p>Hi<b>|</b></p>"},
        {"numbering", "li.item$*2", "<li class=\"item1\">|</li>\n<li class=\"item2\">|</li>"},
        {"padded numbering", "p{$$}*2", "<p>01</p>\n<p>02</p>"},
        {"numbering counts down", "i{$@-}*3", "<i>3</i><i>2</i><i>1</i>"},
        {"numbering from a base", "i{$@5}*2", "<i>5</i><i>6</i>"},
        {"number from the repeated parent", "ul>li*2>a{Link $}",
         "<ul>\n  <li><a href=\"|\">Link 1</a></li>\n  <li><a href=\"|\">Link 2</a></li>\n"
         "</ul>"},
        {"numbered heading", "h$*2", "<h1>|</h1>\n<h2>|</h2>"},
        {"lorem words", "p>lorem5", "<p>Lorem ipsum dolor sit, amet.</p>"},
        {"input type", "input:email", "<input type=\"email\" name=\"|\">"},
        {"css link", "link:css", "<link rel=\"stylesheet\" href=\"style.css\">"},
        {"module script", "script:module", "<script type=\"module\" src=\"|\">|</script>"},
        {"lazy picture", "img:lazy",
         "<img src=\"|\" alt=\"|\" loading=\"lazy\" decoding=\"async\">"},
        {"picture sources", "picture>source+img",
         "<picture>\n  <source srcset=\"|\">\n  <img src=\"|\" alt=\"|\">\n</picture>"},
        {"custom element", "my-card", "<my-card>|</my-card>"},
        {"select options", "select>option*2",
         "<select>\n  <option>|</option>\n  <option>|</option>\n</select>"},
    };
    for (const Row &r : rows) {
        const std::optional<Abbreviation::Expansion> e =
            Abbreviation::Expand(QString::fromUtf8(r.abbreviation));
        // ASSERT ends the test at the first row that fails to expand, before *e would read an
        // empty optional.
        ASSERT_TRUE(e) << r.name;
        EXPECT_EQ(marked(*e), QString::fromUtf8(r.expected)) << r.name;
    }
}

TEST(Abbreviation, PageSnippetIsAWholeDocumentWithItsPlaces)
{
    // "!" expands to a whole page with two empty places: the title and the body.
    const std::optional<Abbreviation::Expansion> e = Abbreviation::Expand(u"!");
    ASSERT_TRUE(e);
    EXPECT_EQ(marked(*e),
              "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\">\n"
              "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
              "  <title>|</title>\n</head>\n<body>|</body>\n</html>");
}

TEST(Abbreviation, FollowsTagCaseIndentationAndTheCaretLine)
{
    Abbreviation::Options o;
    o.lowerCase = false;
    o.indentUnit = QStringLiteral("\t");
    o.newline = QStringLiteral("\r\n");
    o.baseIndent = QStringLiteral("    ");
    // The options turn tag names upper case but leave attribute names lower case. Every line after
    // the first gets the base indent, and the first does not, since it continues the caret's line.
    // The "<LI" line gets the base indent plus one tab for its level.
    const std::optional<Abbreviation::Expansion> e = Abbreviation::Expand(u"ol>li.x", o);
    ASSERT_TRUE(e);
    EXPECT_EQ(marked(*e), "<OL>\r\n    \t<LI class=\"x\">|</LI>\r\n    </OL>");
}

TEST(Abbreviation, WhatDoesNotParseOrNamesNothingStaysAsTyped)
{
    // These cover a dangling ">" or ">>", unclosed brackets, braces and groups, a count of zero or
    // a non-number, text with a child, an empty id, and plain words; each must yield an empty
    // optional.
    for (const char *a : {"hello", "ul>", "div[unclosed", "p{open", "p*0", "(a", "a)", "a>>b",
                          ".", "p*x", "lorem[x]", "loremx", "{t}>p", "p#"}) {
        EXPECT_FALSE(Abbreviation::Expand(QString::fromUtf8(a))) << a;
    }
}

TEST(Abbreviation, StartIsTheRunBeforeTheCaretOutsideTags)
{
    struct StartRow {
        const char *line;
        qsizetype start;
    };
    // Start gives where the abbreviation begins in the text before the caret, or -1. A blank ends
    // the run ("  text nav>a" gives 7), except inside brackets or braces. A tag's ">" ends it too
    // ("<p>span.x" gives 3). Text inside an unclosed tag, a trailing blank and an empty line all
    // give -1.
    const StartRow rows[] = {
        {"ul>li*3", 0},
        {"  text nav>a", 7},
        {"<p>span.x", 3},
        {"a[title=\"two words\"]", 0},
        {"x p{two words}", 2},
        {"<a href=\"x", -1},
        {"words ", -1},
        {"", -1},
    };
    for (const StartRow &r : rows)
        EXPECT_EQ(Abbreviation::Start(QString::fromUtf8(r.line)), r.start) << r.line;
}

} // namespace
