// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values: which ones a style sheet or a page holds, their colours, and the text that
// writes a chosen colour in a value's own form.
#include "editing/ColorValues.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// "text=#aarrggbb" for each value found.
QStringList found(const QString &text, const QList<ColorValues::Value> &values)
{
    QStringList out;
    for (const ColorValues::Value &v : values)
        out << text.mid(v.start, v.length) + u'=' + v.color.name(QColor::HexArgb);
    return out;
}

struct Row {
    const char *text;
    QStringList expected;
};

TEST(ColorValues, ValuesOfDeclarationsInAStyleSheet)
{
    const Row rows[] = {
        {"a { color: #f00; background: #00FF00 }", {"#f00=#ffff0000", "#00FF00=#ff00ff00"}},
        // Selectors name no colours, values do.
        {"#add, .red, a:hover { color: red }", {"red=#ffff0000"}},
        {"p { border: 1px solid rebeccapurple; color: RGB(0, 0, 255) }",
         {"rebeccapurple=#ff663399", "RGB(0, 0, 255)=#ff0000ff"}},
        {"p { color: rgb(255 0 0 / 50%); background: url(red.png) }",
         {"rgb(255 0 0 / 50%)=#80ff0000"}},
        {"p { background: linear-gradient(white, #0000ff80) }",
         {"white=#ffffffff", "#0000ff80=#800000ff"}},
        {"p{margin:0 auto;color:tan!important}", {"tan=#ffd2b48c"}},
        // Comments, strings, custom properties, transparent and malformed values are none.
        {"/* color: red */ p { color: #12345; font-family: \"red\"; color: transparent;"
         " color: var(--red); color: #abcg; color: rgb(1, 2) }",
         {}},
    };
    for (const Row &r : rows) {
        const QString css = QString::fromUtf8(r.text);
        EXPECT_EQ(found(css, ColorValues::InCss(css)), r.expected) << r.text;
    }
    // Values before `from` are read for the state but not reported.
    const QString two = QStringLiteral("a{color:red}\nb{color:blue}");
    EXPECT_EQ(found(two, ColorValues::InCss(two, 13)), QStringList{"blue=#ff0000ff"});
}

TEST(ColorValues, OnlyStyleElementsAndStyleAttributesOfAPage)
{
    const Row rows[] = {
        {"<p style=\"color: red\">red</p>", {"red=#ffff0000"}},
        {"<style>\nh1 { color: #fff }\n</style>\n<p>#fff and red</p>", {"#fff=#ffffffff"}},
        {"<!-- <p style='color:red'> -->\n<script>var s = '<p style=\"color: red\">';</script>",
         {}},
        // A stretch of a page that begins inside a style element.
        {"h1 { color: blue }\n</style>\n<p>blue</p>", {"blue=#ff0000ff"}},
        {"<div STYLE='background:#000'><span title=\"style='color:red'\">", {"#000=#ff000000"}},
    };
    for (const Row &r : rows) {
        const QString html = QString::fromUtf8(r.text);
        EXPECT_EQ(found(html, ColorValues::InHtml(html)), r.expected) << r.text;
    }
    const QString page = QStringLiteral("<style>a{color:red}\nb{color:blue}</style>");
    EXPECT_EQ(found(page, ColorValues::InHtml(page, 20)), QStringList{"blue=#ff0000ff"});
}

TEST(ColorValues, AChosenColourIsWrittenInTheFormOfTheValueItReplaces)
{
    const QColor c(0x11, 0x22, 0x33);
    const std::pair<const char *, const char *> rows[] = {
        {"#abc", "#112233"},
        {"#A0B0C0", "#112233"},
        {"#aabbcc80", "#11223380"},
        {"red", "#112233"},
        {"rgb(1, 2, 3)", "rgb(17, 34, 51)"},
        {"RGBA(1,2,3,0.5)", "RGBA(17, 34, 51, 0.5)"},
        {"rgb(1 2 3 / 50%)", "rgb(17 34 51 / 50%)"},
    };
    for (const auto &[old, expected] : rows)
        EXPECT_EQ(ColorValues::Written(QString::fromUtf8(old), c), QString::fromUtf8(expected))
            << old;
    EXPECT_EQ(ColorValues::Written(u"#ABCDEF", QColor(0xab, 0xcd, 0xe0)), "#ABCDE0");
}

} // namespace
