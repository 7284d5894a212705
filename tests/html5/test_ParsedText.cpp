// SPDX-License-Identifier: GPL-3.0-or-later
// The kept parse of a page being typed: after each edit, the tree and the errors it holds are
// the ones a fresh parse of the new text gives, whether it kept its tree or parsed again.
#include "html5/ParsedText.h"

#include <gtest/gtest.h>

using html5::ParsedText;
using html5::Tree;

namespace {

// Every node's kind, tag, places and text, and every error's kind and place, one per line.
std::string dump(const Tree &tree, const std::vector<html5::ParseError> &errors)
{
    QByteArray out;
    for (const html5::Node &n : tree.nodes()) {
        out += QByteArray::number(int(n.kind)) + ' ' + n.tag + ' ' + QByteArray::number(n.start)
               + ' ' + QByteArray::number(n.startEnd) + ' ' + QByteArray::number(n.endTagStart)
               + ' ' + QByteArray::number(n.endTagEnd) + ' ' + QByteArray::number(n.end) + " \""
               + n.text + "\" " + QByteArray::number(n.parent);
        for (const html5::Attr &a : n.attrs)
            out += ' ' + a.name + '@' + QByteArray::number(a.nameStart) + ':'
                   + QByteArray::number(a.valueStart) + '-' + QByteArray::number(a.valueEnd);
        out += '\n';
    }
    for (const html5::ParseError &e : errors)
        out += "error " + QByteArray::number(int(e.kind)) + '@' + QByteArray::number(e.offset)
               + '\n';
    return out.toStdString();
}

} // namespace

TEST(ParsedText, EditsGiveTheTreeOfAFreshParse)
{
    const QByteArray page = "<!DOCTYPE html>\n<html><head><title>Tea</title></head><body>\n"
                            "<p id=\"a\">Green tea</p><table><tr><td>cell</td></tr></table>\n"
                            "<pre>\nline</pre><p>x &amp; y</p>stray</em> text<b>bold</i></b>\n"
                            "<div title=\"t\">end</div><img alt=\"\" src=\"1&amp;2\">"
                            "<table><input type=\"hidden\"></table>";
    const auto at = [&page](const char *what) { return int(page.indexOf(what)); };
    struct Case {
        const char *name;
        int from, removed;
        QByteArray inserted;
        bool kept;   // the tree was carried over, not parsed again
    } cases[] = {
        {"a letter inside a word", at("tea</p>") + 1, 0, "x", true},
        {"a word at a text's start", at("Green"), 0, "Hot ", true},
        {"a word at a text's end", at("</p><table>"), 0, " now", true},
        {"a line break in a text", at("cell"), 0, "two\n", true},
        {"letters removed", at("Green") + 1, 3, "", true},
        {"letters replaced across a multi-byte character", at("Green"), 2, "\xC3\xA9", true},
        {"the title's text", at("Tea"), 1, "S", true},
        {"a tag typed into a text", at("Green"), 0, "<b>", false},
        {"a reference typed into a text", at("Green"), 0, "&amp;", false},
        {"a text with a reference in it", at("x &amp;"), 1, "z", false},
        {"a text the parser passed a stray tag in", at("stray") + 1, 0, "s", false},
        {"the first line break of a pre", at("\nline"), 0, "\n", false},
        {"a text emptied", at("end"), 3, "", false},
        {"a text made white space", at("end"), 3, "  ", false},
        {"an attribute name", at("id=\"a\"") + 1, 0, "b", false},
        {"an attribute's value", at("\"t\"") + 1, 0, "u", true},
        {"an attribute's value at its end", at("\"t\"") + 2, 0, "v w", true},
        {"an empty value filled", at("\"\">"), 0, "x", true},
        {"an attribute's value emptied", at("\"t\"") + 1, 1, "", true},
        {"a closing quote typed into a value", at("\"t\"") + 1, 0, "\"", false},
        {"a value with a reference", at("1&amp;2"), 0, "0", false},
        {"an input's type", at("hidden"), 0, "x", false},
        {"nothing changed", at("Green"), 0, "", true},
    };
    for (const Case &c : cases) {
        ParsedText parse;
        parse.update(page);
        ASSERT_FALSE(parse.lastUpdateKept());
        QByteArray edited = page;
        edited.replace(c.from, c.removed, c.inserted);
        parse.update(edited);
        EXPECT_EQ(parse.lastUpdateKept(), c.kept) << c.name;
        EXPECT_EQ(parse.text(), edited) << c.name;
        std::vector<html5::ParseError> errors;
        const Tree fresh = Tree::parse(edited, &errors);
        EXPECT_EQ(dump(parse.tree(), parse.errors()), dump(fresh, errors)) << c.name;
    }
}

TEST(ParsedText, KeepsItsTreeThroughManyTypedLetters)
{
    // Typing a sentence letter by letter, then deleting it again, as the editor sends it.
    const QByteArray page = "<!DOCTYPE html><title>T</title><p>One</p><ul><li>Two</ul><p>Three";
    ParsedText parse;
    parse.update(page);
    QByteArray text = page;
    const int at = int(page.indexOf("Two")) + 3;
    const QByteArray typed = " and more; then (some) more.";
    for (int i = 0; i < typed.size(); ++i) {
        text.insert(at + i, typed[i]);
        parse.update(text);
        ASSERT_TRUE(parse.lastUpdateKept()) << i;
    }
    for (int i = typed.size(); i-- > 0;) {
        text.remove(at + i, 1);
        parse.update(text);
        ASSERT_TRUE(parse.lastUpdateKept()) << i;
    }
    std::vector<html5::ParseError> errors;
    EXPECT_EQ(dump(parse.tree(), parse.errors()), dump(Tree::parse(text, &errors), errors));
}
