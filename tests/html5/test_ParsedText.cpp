// SPDX-License-Identifier: GPL-3.0-or-later
// The kept parse of a page being typed: after each edit, the tree and the errors it holds are
// the ones a fresh parse of the new text gives, whether it kept its tree or parsed again.
#include "html5/ParsedText.h"

#include <gtest/gtest.h>

using html5::ParsedText;
using html5::Tree;
using Update = html5::ParsedText::Update;

namespace {

// Every node's kind, tag, flags, places, text and family, the element order, and every
// error, one per line.
std::string dump(const Tree &tree, const std::vector<html5::ParseError> &errors)
{
    // One line per node in index order: kind, tag, namespace, parse flags, the five source
    // offsets, the quoted text, the parent index and the child indices in brackets, then each
    // attribute as name=value@nameStart:valueStart-valueEnd. Parent and children are indices, so
    // two trees match only when their nodes also sit at the same indices.
    QByteArray out;
    for (const html5::Node &n : tree.nodes()) {
        out += QByteArray::number(int(n.kind)) + ' ' + n.tag + ' ' + QByteArray::number(int(n.ns))
               + ' ' + QByteArray::number(n.parseFlags) + ' ' + QByteArray::number(n.start)
               + ' ' + QByteArray::number(n.startEnd) + ' ' + QByteArray::number(n.endTagStart)
               + ' ' + QByteArray::number(n.endTagEnd) + ' ' + QByteArray::number(n.end) + " \""
               + n.text + "\" " + QByteArray::number(n.parent) + " [";
        for (const int child : n.children)
            out += QByteArray::number(child) + ' ';
        out += ']';
        for (const html5::Attr &a : n.attrs)
            out += ' ' + a.name + '=' + a.value + '@' + QByteArray::number(a.nameStart) + ':'
                   + QByteArray::number(a.valueStart) + '-' + QByteArray::number(a.valueEnd);
        out += '\n';
    }
    // Document order is listed apart from the node lines, since it is not the index order.
    out += "order";
    for (const int element : tree.elementsInOrder())
        out += ' ' + QByteArray::number(element);
    out += '\n';
    // Errors are compared in the order they were reported, each with its offset and the parser
    // state it names.
    for (const html5::ParseError &e : errors)
        out += "error " + QByteArray::number(int(e.kind)) + '@' + QByteArray::number(e.offset)
               + ' ' + QByteArray::number(int(e.token)) + ' ' + e.tag + ' ' + e.text + ' '
               + e.current + ' ' + QByteArray::number(e.initialMode) + ' '
               + QByteArray::number(e.inTable) + '\n';
    // Returning a std::string lets a failed EXPECT_EQ print both dumps in full.
    return out.toStdString();
}

// The reference side of every comparison: a fresh parse of the text, with its errors collected and
// dumped the same way as the kept parse.
std::string freshDump(const QByteArray &text)
{
    std::vector<html5::ParseError> errors;
    const Tree fresh = Tree::parse(text, &errors);
    return dump(fresh, errors);
}

} // namespace

// Each case starts from a whole parse of the page, makes one edit, and checks both which path the
// kept parse took and that its result equals a fresh parse.
TEST(ParsedText, EditsGiveTheTreeOfAFreshParse)
{
    const QByteArray page = "<!DOCTYPE html>\n<html><head><title>Tea</title></head><body>\n"
                            "<p id=\"a\">Green tea</p><table><tr><td>cell</td></tr></table>\n"
                            "<pre>\nline</pre><p>x &amp; y</p>stray</em> text<b>bold</i></b>\n"
                            "<div title=\"t\">end</div><img alt=\"\" src=\"1&amp;2\">"
                            "<table><input type=\"hidden\"></table>";
    // Offset of the first occurrence, so each marker must be unique where it matters;
    // at("tea</p>") + 1 lands between "t" and "e", and inserting "x" gives "Green txea".
    const auto at = [&page](const char *what) { return int(page.indexOf(what)); };
    struct Case {
        const char *name;
        int from, removed;
        QByteArray inserted;
        // Kept means the tree was patched in place, Element that one element was parsed again,
        // Whole that the page was parsed again.
        Update update;   // what the kept parse did with the edit
    } cases[] = {
        {"a letter inside a word", at("tea</p>") + 1, 0, "x", Update::Kept},
        {"a word at a text's start", at("Green"), 0, "Hot ", Update::Kept},
        {"a word at a text's end", at("</p><table>"), 0, " now", Update::Kept},
        {"a line break in a text", at("cell"), 0, "two\n", Update::Kept},
        {"letters removed", at("Green") + 1, 3, "", Update::Kept},
        {"letters replaced across a multi-byte character", at("Green"), 2, "\xC3\xA9", Update::Kept},
        {"the title's text", at("Tea"), 1, "S", Update::Kept},
        {"a tag typed into a text", at("Green"), 0, "<b>", Update::Whole},
        {"a reference typed into a text", at("Green"), 0, "&amp;", Update::Element},
        {"a text with a reference in it", at("x &amp;"), 1, "z", Update::Element},
        {"a text the parser passed a stray tag in", at("stray") + 1, 0, "s", Update::Whole},
        {"the first line break of a pre", at("\nline"), 0, "\n", Update::Element},
        {"a text emptied", at("end"), 3, "", Update::Element},
        {"a text made white space", at("end"), 3, "  ", Update::Element},
        {"an attribute name", at("id=\"a\"") + 1, 0, "b", Update::Whole},
        {"an attribute's value", at("\"t\"") + 1, 0, "u", Update::Kept},
        {"an attribute's value at its end", at("\"t\"") + 2, 0, "v w", Update::Kept},
        {"an empty value filled", at("\"\">"), 0, "x", Update::Kept},
        {"an attribute's value emptied", at("\"t\"") + 1, 1, "", Update::Kept},
        {"a closing quote typed into a value", at("\"t\"") + 1, 0, "\"", Update::Whole},
        {"a value with a reference", at("1&amp;2"), 0, "0", Update::Whole},
        {"an input's type", at("hidden"), 0, "x", Update::Whole},
        {"nothing changed", at("Green"), 0, "", Update::Kept},
    };
    // A new ParsedText for each case, so no earlier edit leaves state behind.
    for (const Case &c : cases) {
        ParsedText parse;
        parse.update(page);
        // With nothing kept yet, the first update can only parse the whole page.
        ASSERT_EQ(parse.lastUpdate(), Update::Whole);
        QByteArray edited = page;
        // replace(from, removed, inserted) covers insertions (removed 0) and deletions (inserted
        // empty); "letters removed" takes out "ree" and leaves "Gn tea".
        edited.replace(c.from, c.removed, c.inserted);
        parse.update(edited);
        EXPECT_EQ(parse.lastUpdate(), c.update) << c.name;
        EXPECT_EQ(parse.text(), edited) << c.name;
        std::vector<html5::ParseError> errors;
        const Tree fresh = Tree::parse(edited, &errors);
        EXPECT_EQ(dump(parse.tree(), parse.errors()), dump(fresh, errors)) << c.name;
    }
}

// Every intermediate state must stay on the Kept path, including punctuation such as ";" and "("
// that is not markup.
TEST(ParsedText, KeepsItsTreeThroughManyTypedLetters)
{
    // Typing a sentence letter by letter, then deleting it again, as the editor sends it.
    const QByteArray page = "<!DOCTYPE html><title>T</title><p>One</p><ul><li>Two</ul><p>Three";
    ParsedText parse;
    parse.update(page);
    QByteArray text = page;
    // Just after "Two", at the end of the li's text before "</ul>", so each letter extends that
    // text.
    const int at = int(page.indexOf("Two")) + 3;
    const QByteArray typed = " and more; then (some) more.";
    for (int i = 0; i < typed.size(); ++i) {
        text.insert(at + i, typed[i]);
        parse.update(text);
        ASSERT_EQ(parse.lastUpdate(), Update::Kept) << i;
    }
    // Counts down from the last typed byte, so at + i is always the last remaining typed byte and
    // earlier offsets do not move.
    for (int i = typed.size(); i-- > 0;) {
        text.remove(at + i, 1);
        parse.update(text);
        ASSERT_EQ(parse.lastUpdate(), Update::Kept) << i;
    }
    std::vector<html5::ParseError> errors;
    // Only the end state is compared; by then the text is the page again, so this checks that many
    // small patches leave no drift.
    EXPECT_EQ(dump(parse.tree(), parse.errors()), dump(Tree::parse(text, &errors), errors));
}

// An edit that stays inside one element of the body and leaves that element's end tag in place is
// parsed as that element alone; an edit that changes state outside it falls back to a whole parse.
TEST(ParsedText, MarkupEditsInsideAnElementOfTheBodyParseThatElementAlone)
{
    const QByteArray page =
        "<!DOCTYPE html>\n<html><head><title>T</title></head><body>\n"
        "<div id=\"a\"><p>One <b>two</b></p>\n<ul><li>x<li>y</ul></div>\n"
        "<p>Two</p>\n<div><table><tr><td>c</td></tr></table></div>\n"
        "<section><p>three &amp; four</p></section>\n<p>tail</p>\n</body></html>\n";
    const auto at = [&page](const char *what) { return int(page.indexOf(what)); };
    struct Case {
        const char *name;
        int from, removed;
        QByteArray inserted;
        Update update;
    } cases[] = {
        {"a void tag typed", at("two</b>"), 0, "<br>", Update::Element},
        {"a closed element typed", at("One"), 0, "<i>x</i>", Update::Element},
        {"an element removed", at("<b>two</b>"), 10, "", Update::Element},
        {"an attribute typed into an inner tag", at("<p>One") + 2, 0, " class=\"c\"",
         Update::Element},
        {"a list item removed", at("<li>x"), 5, "", Update::Element},
        {"text typed into a table", at("<tr>"), 0, "x", Update::Element},
        {"a script holding an end tag", at("</ul>"), 0, "<script>a('</div>')</script>",
         Update::Element},
        {"a tag typed before the element's end tag", at("</section>"), 0, " <em>e</em>",
         Update::Element},
        {"a reference in a section", at("&amp;"), 5, "&lt;", Update::Element},
        {"a formatting tag left open", at("One"), 0, "<b>", Update::Whole},
        {"the element's own end tag typed early", at("<ul>"), 0, "</div>", Update::Whole},
        {"a paragraph split by a tag", at("wo</p>"), 0, "<p>", Update::Whole},
        {"the body's end tag typed", at("One"), 0, "</body>", Update::Whole},
        {"a body tag typed", at("One"), 0, "<BODY class=x>", Update::Whole},
        {"an html tag typed", at("One"), 0, "<html lang=en>", Update::Whole},
        {"a frameset tag typed", at("One"), 0, "<frameset>", Update::Whole},
        {"a comment left open", at("One"), 0, "<!--", Update::Whole},
        {"a raw text element left open", at("One"), 0, "<textarea>", Update::Whole},
        {"an edit across two elements", at("</div>\n<p>Two"), 10, "", Update::Whole},
        {"the element's start tag", at("id=\"a\"") + 1, 0, "x", Update::Whole},
        {"a form typed", at("<ul>"), 0, "<form></form>", Update::Whole},
    };
    // Same pattern as the first test, without checking the first update's path.
    for (const Case &c : cases) {
        ParsedText parse;
        parse.update(page);
        QByteArray edited = page;
        edited.replace(c.from, c.removed, c.inserted);
        parse.update(edited);
        EXPECT_EQ(parse.lastUpdate(), c.update) << c.name;
        EXPECT_EQ(dump(parse.tree(), parse.errors()), freshDump(edited)) << c.name;
    }

    // What came before the element leaves state behind: a formatting element left open,
    // a quirky page, a form left open (the element's form tag is ignored).
    for (const QByteArray &before :
         {QByteArray("<!DOCTYPE html><body><p><b>bold</p>"), QByteArray("<body>"),
          QByteArray("<!DOCTYPE html><body><form><p>x</p>")}) {
        // The prefix sets state outside the div that the div's own parse cannot see.
        const QByteArray text = before + "<div><p>x</p><form></form></div>";
        ParsedText parse;
        parse.update(text);
        QByteArray edited = text;
        // lastIndexOf, because the third prefix also holds "x</p>"; the <br> must land inside the
        // div.
        edited.insert(edited.lastIndexOf("x</p>"), "<br>");
        parse.update(edited);
        // Each prefix must force a whole parse even though the edit is a void tag inside the div.
        EXPECT_EQ(parse.lastUpdate(), Update::Whole) << before.constData();
        EXPECT_EQ(dump(parse.tree(), parse.errors()), freshDump(edited)) << before.constData();
    }
}

// Every insertion point from 0 to the page's size, with each piece, plus one- to three-byte
// removals, each compared with a fresh parse.
TEST(ParsedText, EveryEditOfAPageGivesTheTreeOfAFreshParse)
{
    // Each of a few pieces of markup typed at every place of a page, and one to three bytes
    // removed at every place: the kept parse always ends where a fresh one does.
    const QByteArray page =
        "<!DOCTYPE html><html><body>\n<div><p>a <b>b</b> &amp;</p><ul><li>c<li>d</ul>"
        "<table><tr><td>e</table><pre>\nf</pre></div>\n<p title=\"t\">g<br>h</p>"
        "<section><h2>i</h2><svg><circle/></svg><a href=x>j</a></section>\n";
    // Sixteen pieces mixing whole tags, lone "<", ">", quote and "&", end tags, table and svg
    // openers, and a comment.
    const QByteArray pieces[] = {"<",       "<br>", "</p>",   "<b>",  "<i>k</i>", "\"", ">",
                                 "&",       "x",    "</div>", "<td>", "<table>",  "<a>", "<svg>",
                                 "<!--x-->", "<p>"};
    // Counts how often the element path was taken, so the test can tell it was used and not only
    // the whole-parse fallback.
    int element = 0;
    // Each check starts from a whole parse of the page, so edits are independent.
    const auto check = [&](const QByteArray &edited, const char *what, int at) {
        ParsedText parse;
        parse.update(page);
        parse.update(edited);
        element += parse.lastUpdate() == Update::Element ? 1 : 0;
        // An ASSERT inside the lambda returns only from the lambda, which is why the loop checks
        // HasFatalFailure itself.
        ASSERT_EQ(dump(parse.tree(), parse.errors()), freshDump(edited))
            << what << " at " << at << ": " << edited.constData();
    };
    // at may equal the size, which covers inserting after the last byte.
    for (int at = 0; at <= page.size(); ++at) {
        for (const QByteArray &piece : pieces)
            check(QByteArray(page).insert(at, piece), piece.constData(), at);
        // Removals stop where they would run past the end of the page.
        for (int removed = 1; removed <= 3 && at + removed <= page.size(); ++removed)
            check(QByteArray(page).remove(at, removed), "removed", at);
        // Stops at the first mismatch instead of reporting the same fault at every later offset.
        if (HasFatalFailure())
            return;
    }
    // A floor on the element path's use.
    EXPECT_GT(element, 200);   // the element's own parse was taken, not only the fallback
}
