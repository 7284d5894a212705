// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview's rules without a browser: the site folder, places in the text and the
// mapping of elements between the source and the browser's tree, and which edits reach the
// page in place.
#include "livepreview/LivePage.h"
#include "livepreview/PageMap.h"
#include "livepreview/SiteRoot.h"
#include "livepreview/TextPlace.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

class SiteRootRule : public ::testing::Test {
protected:
    QString make(const QString &relative, const QByteArray &bytes = "x")
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        TestEnv::writeAll(path, bytes);
        return path;
    }
    QString folder(const QString &relative) const { return QDir::cleanPath(m_dir.filePath(relative)); }
    SiteRoot::Input in(const QString &page) const
    {
        SiteRoot::Input i;
        i.page = page;
        i.home = m_dir.filePath(QStringLiteral("home"));
        return i;
    }
    QTemporaryDir m_dir;
};

TEST_F(SiteRootRule, FollowsTheIndexChainUpToAFolderWithoutOne)
{
    // The manual's layout: a language folder below a folder with the site's index page.
    make(QStringLiteral("doc/manual/index.html"));
    make(QStringLiteral("doc/manual/style/site.css"));
    make(QStringLiteral("doc/manual/ja/index.html"));
    const QString page = make(QStringLiteral("doc/manual/ja/bind.html"));
    EXPECT_EQ(SiteRoot::rootFor(in(page)), folder(QStringLiteral("doc/manual")));
    // A folder without an index page of its own still joins its parent's site.
    const QString deep = make(QStringLiteral("doc/manual/ja/mod/core.html"));
    EXPECT_EQ(SiteRoot::rootFor(in(deep)), folder(QStringLiteral("doc/manual")));
    // With no index page above, the page's folder is the site.
    const QString lone = make(QStringLiteral("other/a/page.html"));
    EXPECT_EQ(SiteRoot::rootFor(in(lone)), folder(QStringLiteral("other/a")));
}

TEST_F(SiteRootRule, ProjectChoiceAndRepositoryComeFirst)
{
    make(QStringLiteral("repo/.git/HEAD"));
    make(QStringLiteral("repo/index.html"));
    make(QStringLiteral("index.html"));
    const QString page = make(QStringLiteral("repo/site/pages/a.html"));
    // The repository's top, though the index chain would lead above it.
    EXPECT_EQ(SiteRoot::rootFor(in(page)), folder(QStringLiteral("repo")));

    SiteRoot::Input chosen = in(page);
    chosen.chosen.insert(folder(QStringLiteral("repo/site")), folder(QStringLiteral("repo/site")));
    EXPECT_EQ(SiteRoot::rootFor(chosen), folder(QStringLiteral("repo/site")));

    SiteRoot::Input project = chosen;
    project.projectRoot = folder(QStringLiteral("repo/site/pages"));
    EXPECT_EQ(SiteRoot::rootFor(project), folder(QStringLiteral("repo/site/pages")));
    // A new document lies in the project's root, or alone without a project.
    project.page.clear();
    EXPECT_EQ(SiteRoot::rootFor(project), folder(QStringLiteral("repo/site/pages")));
    EXPECT_EQ(SiteRoot::rootFor(in(QString())), QString());
}

TEST_F(SiteRootRule, NeverTheHomeFolderOrASystemFolder)
{
    // An index page in the home folder does not make the home folder a site.
    make(QStringLiteral("home/index.html"));
    const QString inSite = make(QStringLiteral("home/site/page.html"));
    EXPECT_EQ(SiteRoot::rootFor(in(inSite)), folder(QStringLiteral("home/site")));
    const QString inHome = make(QStringLiteral("home/page.html"));
    EXPECT_EQ(SiteRoot::rootFor(in(inHome)), QString());
    for (const char *system : {"/", "/usr", "/usr/share/doc", "/etc", "/tmp"}) {
        SCOPED_TRACE(system);
        EXPECT_TRUE(SiteRoot::isOffLimits(QLatin1String(system), QStringLiteral("/home/u")));
    }
    EXPECT_TRUE(SiteRoot::isOffLimits(QStringLiteral("/home"), QStringLiteral("/home/u")));
    EXPECT_FALSE(SiteRoot::isOffLimits(QStringLiteral("/usr/share/doc/pkg"), QStringLiteral("/home/u")));
    EXPECT_FALSE(SiteRoot::isOffLimits(QStringLiteral("/home/u/site"), QStringLiteral("/home/u")));
}

TEST_F(SiteRootRule, ChosenRootsSurviveTheirFile)
{
    const QString file = m_dir.filePath(QStringLiteral("siteroots.txt"));
    const QHash<QString, QString> chosen{{QStringLiteral("/a/b c/d"), QStringLiteral("/a/b c")},
                                         {QStringLiteral("/x/ü"), QStringLiteral("/x")}};
    ASSERT_TRUE(SiteRoot::writeChosen(file, chosen));
    EXPECT_EQ(SiteRoot::readChosen(file), chosen);
    EXPECT_TRUE(SiteRoot::readChosen(m_dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(TextPlace, LinesAndColumnsAgainstBytes)
{
    // LF, CR LF and a lone CR end lines; an astral character is two UTF-16 units.
    const QByteArray text = QByteArray("ab\r\nc\xc3\xa4" "d\re\xf0\x9f\x98\x80" "f\nlast");
    struct Case {
        int line, column, offset;
    } cases[] = {{0, 0, 0}, {0, 2, 2}, {1, 0, 4}, {1, 2, 7}, {1, 3, 8}, {2, 0, 9},
                 {2, 1, 10}, {2, 3, 14}, {2, 4, 15}, {3, 4, 20}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(TextPlace::byteOffset(text, c.line, c.column), c.offset);
        int line = -1, column = -1;
        TextPlace::lineColumn(text, c.offset, &line, &column);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(column, c.column);
    }
    // Beyond a line's end: the end of that line, never the next one.
    EXPECT_EQ(TextPlace::byteOffset(text, 0, 50), 2);
    EXPECT_EQ(TextPlace::byteOffset(text, 9, 0), int(text.size()));
}

// What the browser reports for an element of an unchanged page.
QVariantMap entry(int index, const char *tag, int ordinal, int tagCount, const char *id = "")
{
    return {{QStringLiteral("index"), index}, {QStringLiteral("tag"), QString::fromLatin1(tag)},
            {QStringLiteral("ordinal"), ordinal}, {QStringLiteral("tagCount"), tagCount},
            {QStringLiteral("id"), QString::fromLatin1(id)}};
}

QVariantMap picked(int count, const QVariantList &chain)
{
    return {{QStringLiteral("count"), count}, {QStringLiteral("chain"), chain}};
}

QByteArray selected(const PageMap &map, const PageMap::Place &place)
{
    return place.start < 0 ? QByteArray("<none>") : map.text().mid(place.start, place.end - place.start);
}

TEST(PageMap, NamesElementsAsTheBrowsersTreeHasThem)
{
    // html head body table tbody(implied) tr td td | ul li li | div(foster parent) p p(auto-closed)
    const QByteArray page = "<table><tr><td>a<td class=b>b</tr><div id=f>f</div></table>"
                            "<ul><li>1<li class=two>2</ul><p>x<p class=second>y";
    const PageMap map(page);
    struct Case {
        const char *at;        // the caret just after this text
        const char *tag;
        int index, ordinal;
    } cases[] = {{"<td class=b>", "td", 8, 1}, {"<li class=two>", "li", 11, 1},
                 {"<div id=f>", "div", 3, 0}, {"<p class=second>", "p", 13, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at);
        const int offset = int(page.indexOf(c.at) + qstrlen(c.at));
        const QVariantMap loc = map.locatorAt(offset);
        EXPECT_EQ(loc.value(QStringLiteral("tag")).toString(), QLatin1String(c.tag));
        EXPECT_EQ(loc.value(QStringLiteral("index")).toInt(), c.index);
        EXPECT_EQ(loc.value(QStringLiteral("ordinal")).toInt(), c.ordinal);
        EXPECT_EQ(loc.value(QStringLiteral("count")).toInt(), 14);
        // And back: the browser's answer for that element selects its start tag.
        const PageMap::Place place =
            map.placeOf(picked(14, {entry(c.index, c.tag, c.ordinal,
                                          loc.value(QStringLiteral("tagCount")).toInt())}));
        EXPECT_EQ(selected(map, place), QByteArray(c.at));
        EXPECT_TRUE(place.exact);
    }
}

TEST(PageMap, TextAfterMisnestedFormattingAndChangedPages)
{
    // <b><i>x</b>y</i>: the parser closes b and opens a second i for "y" (no tag of its own).
    const QByteArray page = "<p id=p><b><i>x</b>yz</i></p><p>other</p>";
    const PageMap map(page);
    // html head body p b i i(the parser's) p
    QVariantMap onY = picked(8, {entry(6, "i", 1, 2), entry(3, "p", 0, 2, "p")});
    onY.insert(QStringLiteral("text"), 0);
    onY.insert(QStringLiteral("offset"), 1);
    const PageMap::Place text = map.placeOf(onY);
    EXPECT_TRUE(text.onText);
    EXPECT_EQ(text.start, page.indexOf("yz") + 1);

    // Its scripts added a section before everything: the tag's own numbering still holds.
    const PageMap::Place moved = map.placeOf(picked(9, {entry(8, "p", 1, 2)}));
    EXPECT_EQ(selected(map, moved), QByteArray("<p>"));
    EXPECT_EQ(moved.start, page.lastIndexOf("<p>"));
    EXPECT_TRUE(moved.exact);

    // A script-made b (three now): not the source's; the nearest ancestor that matches is
    // taken, and said to be only near.
    const PageMap::Place near = map.placeOf(picked(9, {entry(4, "b", 1, 2), entry(3, "p", 0, 2, "p")}));
    EXPECT_EQ(selected(map, near), QByteArray("<p id=p>"));
    EXPECT_FALSE(near.exact);
    // An element only scripts made, in nothing that matches: no place at all.
    EXPECT_EQ(map.placeOf(picked(9, {entry(8, "canvas", 0, 1)})).start, -1);
}

// A live page showing text, mapped by its parse.
LivePage shown(const QByteArray &text)
{
    LivePage page;
    page.reload(text);
    EXPECT_TRUE(page.mapped(std::make_shared<const PageMap>(text)));
    return page;
}

QByteArray edited(const QByteArray &text, const char *from, const char *to)
{
    QByteArray next = text;
    const qsizetype at = next.indexOf(from);
    EXPECT_GE(at, 0) << from;
    return next.replace(at, qstrlen(from), to);
}

TEST(LivePage, EditsInsideOneTextNodeGoInPlaceOthersReload)
{
    const QByteArray page =
        "<!DOCTYPE html><html><head><title>T</title><style>p{}</style>"
        "<script>var a=1;</script></head><body>\n<p id=a>alpha &amp; beta</p>\n"
        "<table><tr><td>cell</td></tr>\n</table><pre>code</pre><p></p>"
        "<textarea>v</textarea><svg><text>drawn</text></svg></body></html>";
    struct Case {
        const char *from, *to;
        const char *newData;   // nullptr: the page reloads
    } cases[] = {
        {"alpha &amp;", "alphas &amp;", "alphas & beta"},
        {"&amp;", "&lt;", "alpha < beta"},
        {"&amp; beta", "&amp beta", "alpha & beta"},       // a reference without ';'
        {"<title>T", "<title>Title", "Title"},
        {"p{}", "p{color:red}", "p{color:red}"},          // style text is raw: no references
        {"p{}", "p{content:'&amp;'}", "p{content:'&amp;'}"},
        {"drawn", "drawn too", "drawn too"},
        {"<td>cell", "<td>cells", "cells"},
        {"alpha", "al<b>pha", nullptr},                   // new markup
        {"var a=1", "var a=2", nullptr},                  // scripts run once
        {"<textarea>v", "<textarea>vw", nullptr},         // a form field's value
        {"\n</table>", "\nx</table>", nullptr},           // text in a table moves before it
        {"<td>cell", "<td>", nullptr},                    // the node would go
        {"<p></p>", "<p>new</p>", nullptr},               // a node that is not there yet
        {"<p id=a>", "<p id=b>", nullptr},                // an attribute
        {"<pre>code", "<pre>\ncode", nullptr},             // the line break <pre> drops
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const LivePage live = shown(page);
        const std::optional<LivePage::Patch> patch = live.patchTo(edited(page, c.from, c.to));
        ASSERT_EQ(patch.has_value(), c.newData != nullptr);
        if (patch) {
            EXPECT_EQ(patch->newData, QString::fromUtf8(c.newData));
        }
    }
}

TEST(LivePage, MappingFollowsEditsInPlace)
{
    const QByteArray page = "<body><p id=a>one</p><ul><li>x</li><li id=b>two</li></ul>"
                            "<p>three &amp; four</p></body>";
    LivePage live = shown(page);
    // Where the page finds the node: html > body(1) > p(0) > its text(0).
    const std::optional<LivePage::Patch> first =
        live.patchTo(edited(page, "one", "one and more"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, QVariantList({1, 0, 0}));
    EXPECT_EQ(first->child, 0);
    EXPECT_EQ(first->childCount, 1);
    EXPECT_EQ(first->locator.value(QStringLiteral("tag")).toString(), QStringLiteral("p"));
    EXPECT_EQ(first->oldData, QStringLiteral("one"));

    // Three edits in place, two in the same node, one before a node changed already.
    QByteArray text = edited(page, "one", "one and more");
    live.patched(text);
    struct Step {
        const char *from, *to, *pageHolds;
    } steps[] = {{"two", "second", "two"},
                 {"one and", "1 and", "one and more"},   // the page holds the last edit's text
                 {"second", "second!", "second"}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.from);
        const QByteArray next = edited(text, step.from, step.to);
        const std::optional<LivePage::Patch> patch = live.patchTo(next);
        ASSERT_TRUE(patch);
        EXPECT_EQ(patch->oldData, QString::fromUtf8(step.pageHolds));
        live.patched(next);
        text = next;
    }
    EXPECT_EQ(live.shown(), text);
    EXPECT_EQ(live.placesText(), text);
    EXPECT_EQ(live.patchedNodes(), 2);

    // The caret after the changed nodes names the elements it is in ...
    const int inLast = int(text.indexOf("three") + 2);
    EXPECT_EQ(live.locatorAt(inLast).value(QStringLiteral("index")).toInt(), 7);
    const int inChanged = int(text.indexOf("second!") + 7);
    EXPECT_EQ(live.locatorAt(inChanged).value(QStringLiteral("id")).toString(), QStringLiteral("b"));
    // ... and a pick leads to their start tags and texts in the text shown.
    // html head body p ul li li p
    const PageMap::Place li = live.placeOf(picked(8, {entry(6, "li", 1, 2, "b")}));
    EXPECT_EQ(text.mid(li.start, li.end - li.start), QByteArray("<li id=b>"));
    QVariantMap onText = picked(8, {entry(6, "li", 1, 2, "b")});
    onText.insert(QStringLiteral("text"), 0);
    onText.insert(QStringLiteral("offset"), 6);
    const PageMap::Place inText = live.placeOf(onText);
    EXPECT_TRUE(inText.onText);
    EXPECT_EQ(inText.start, text.indexOf("second!") + 6);
    const PageMap::Place last = live.placeOf(picked(8, {entry(7, "p", 1, 2)}));
    EXPECT_EQ(last.start, text.lastIndexOf("<p>"));

    // A parse of an older text does not replace the mapping; a reload waits for its own.
    EXPECT_TRUE(live.mapped(std::make_shared<const PageMap>(page)));
    EXPECT_EQ(live.placesText(), text);
    const QByteArray restructured = edited(text, "<ul>", "<ol>");
    EXPECT_FALSE(live.patchTo(restructured));
    live.reload(restructured);
    EXPECT_FALSE(live.isCurrent());
    EXPECT_FALSE(live.patchTo(edited(restructured, "three", "3")));
    EXPECT_FALSE(live.mapped(std::make_shared<const PageMap>(text)));
    EXPECT_TRUE(live.mapped(std::make_shared<const PageMap>(restructured)));
    EXPECT_EQ(live.patchedNodes(), 0);
}

} // namespace
