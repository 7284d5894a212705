// SPDX-License-Identifier: GPL-3.0-or-later
// Style sheet completion: the shipped table, where the caret is in CSS, and what is offered.
#include "editing/CssAssist.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest show a QString in a failed expectation as quoted text converted by toStdString,
// rather than as the object's bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using CssAssist::Kind;

TEST(CssAssist, PlaceInAStyleSheet)
{
    // One caret place: the style sheet text up to the caret, and the kind expected there with the
    // word typed so far and, for a value, the name of its property.
    struct Row {
        const char *css;
        Kind kind;
        const char *prefix;
        const char *property;
    };
    const Row rows[] = {
        {"p { col", Kind::Property, "col", ""},
        {"p {\n  color: red;\n  bac", Kind::Property, "bac", ""},
        {"p { ", Kind::Property, "", ""},
        {"p { display: fl", Kind::Value, "fl", "display"},
        {"p { border: 1px so", Kind::Value, "so", "border"},
        {"p { color:", Kind::Value, "", "color"},
        {"a:ho", Kind::None, "", ""},
        {"p { color: red } h1", Kind::None, "", ""},
        {"p { /* col", Kind::None, "", ""},
        {"p { content: \"a; b", Kind::None, "", ""},
        {"p { /* x; */ dis", Kind::Property, "dis", ""},
        {"@media print { p { fo", Kind::Property, "fo", ""},
    };
    for (const Row &r : rows) {
        const CssAssist::Place p = CssAssist::At(QString::fromUtf8(r.css));
        EXPECT_EQ(p.kind, r.kind) << r.css;
        // Prefix and property are compared only when the kind came out right and is not None, so
        // None rows leave them unchecked and a wrong kind is reported once.
        if (p.kind == r.kind && r.kind != Kind::None) {
            EXPECT_EQ(p.prefix, QString::fromUtf8(r.prefix)) << r.css;
            EXPECT_EQ(p.property, QString::fromUtf8(r.property)) << r.css;
        }
    }
    // With true as the second argument the text is a style attribute's value: a bare list of
    // declarations with no selector or braces, so a word after a semicolon is a property.
    const CssAssist::Place attr = CssAssist::At(u"color: red; marg", true);
    EXPECT_EQ(attr.kind, Kind::Property);
    EXPECT_EQ(attr.prefix, "marg");
}

TEST(CssAssist, StyleElementsAndAttributesOfAPage)
{
    // In a style element the CSS is everything after the start tag up to the caret and is not yet
    // inside a declaration block; in a style attribute it is the quoted value so far and already
    // is.
    const auto inElement = CssAssist::InHtml(u"<head><style>\np { co");
    EXPECT_TRUE(inElement.found);
    EXPECT_EQ(inElement.css, "\np { co");
    EXPECT_FALSE(inElement.inDeclarations);
    const auto inAttr = CssAssist::InHtml(u"<p class=\"x\" style=\"color: red; ma");
    EXPECT_TRUE(inAttr.found);
    EXPECT_EQ(inAttr.css, "color: red; ma");
    EXPECT_TRUE(inAttr.inDeclarations);
    // Nothing is found after a closed style element, after the attribute's closing quote, in text
    // that only reads style=, in an unfinished <style tag or in an attribute merely ending in
    // style.
    for (const char *elsewhere : {"<style>p{}</style><p>co", "<p style=\"color: red\">ma",
                                  "<p>style=\"co", "<style", "<p data-style=\"co"})
        EXPECT_FALSE(CssAssist::InHtml(QString::fromUtf8(elsewhere)).found) << elsewhere;
}

TEST(CssAssist, OffersPropertiesAndKeywordsOfTheShippedTable)
{
    // The table is read from the source tree named by PM_SOURCE_DIR, so that variable must be set.
    const CssAssist::Table &t = CssAssist::Load(
        QDir(qEnvironmentVariable("PM_SOURCE_DIR")).filePath("data/config/cssprops.txt"));
    ASSERT_GT(t.properties.size(), 150);
    EXPECT_TRUE(std::is_sorted(t.properties.begin(), t.properties.end()));
    const QStringList props = CssAssist::Offer(t, {Kind::Property, "flex-", {}});
    EXPECT_TRUE(props.contains("flex-direction"));
    EXPECT_TRUE(props.contains("flex-wrap"));
    EXPECT_FALSE(props.contains("float"));
    // Exactly these two, in this order, are the display keywords that start with fl.
    EXPECT_EQ(CssAssist::Offer(t, {Kind::Value, "fl", "display"}),
              QStringList({"flex", "flow-root"}));
    EXPECT_TRUE(CssAssist::Offer(t, {Kind::Value, "rebecca", "color"}).contains("rebeccapurple"));
    EXPECT_TRUE(CssAssist::Offer(t, {Kind::Value, "", "position"}).contains("sticky"));
    EXPECT_TRUE(CssAssist::Offer(t, {Kind::Value, "x", "no-such-property"}).isEmpty());
    // The typed word itself is no offer.
    EXPECT_FALSE(CssAssist::Offer(t, {Kind::Value, "flex", "display"}).contains("flex"));
}

} // namespace
