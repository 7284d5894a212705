// SPDX-License-Identifier: GPL-3.0-or-later
// Entity conversions, tag removal and the table file, checked against the step-by-step rules.
#include "PrintQString.h"
#include "base/AnsiText.h"
#include "markup/DocTransforms.h"
#include "markup/EntityTable.h"
#include "markup/HtmlEntityNames.h"
#include "markup/mHTML.h"

#include "base/mError.h"
#include "base/mINI.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Entry = EntityTable::Entry;

// --- plain transcriptions of the rules, one replacement at a time ---

// Replace every occurrence, left to right; the search goes on after the replacement.
QString replaceAll(QString text, const QString &find, const QString &with)
{
    // An empty find would match at every position and never advance, so the text is returned as it
    // is.
    if (find.isEmpty())
        return text;
    qsizetype at = text.indexOf(find);
    while (at >= 0) {
        // The search goes on after the inserted text, so that text is never rescanned: replacing &
        // with &amp; in "&&" gives "&amp;&amp;", the second & being found at 5.
        text = text.left(at) + with + text.mid(at + find.size());
        at = text.indexOf(find, at + with.size());
    }
    return text;
}

bool isException(QChar c, const QString &exceptions)
{
    // A blank counts as an exception whatever the list holds, so neither rule ever replaces it.
    return (exceptions + u' ').contains(c);
}

QString ruleHTM2SC(QString text, const QList<Entry> &table, const QString &exceptions)
{
    // Entries apply in table order, each over the whole text before the next, so text decoded by
    // one entry can complete an entity for a later one. With the &amp; entry before the &auml;
    // entry, "&amp;auml;" becomes "&auml;" and then ä.
    for (const Entry &e : table) {
        if (!isException(e.character, exceptions))
            text = replaceAll(text, e.entity, QString(e.character));
    }
    return text;
}

QString ruleSC2HTM(const QString &text, bool useExceptions, const QList<Entry> &table,
                   const QString &exceptions)
{
    if (text.isEmpty())
        return {};
    // Decoding first, always with the exceptions, keeps entities already present from being
    // encoded twice: "&auml; ä" decodes to "ä ä" and encodes to "&auml; &auml;". useExceptions
    // governs only the encoding pass. Order matters here too: when & comes last, the &auml; made
    // from ä becomes &amp;auml;, which the "& last" case checks.
    QString t = ruleHTM2SC(text, table, exceptions);
    for (const Entry &e : table) {
        if (!(useExceptions && isException(e.character, exceptions)))
            t = replaceAll(t, QString(e.character), e.entity);
    }
    return t;
}

// The whole-page rule: a character reference (a table entity "&name;", an HTML name, "&#digits;",
// "&#xhex;") is copied; every other character goes through the entries one after the other.
QString ruleSC2HTMKeepingReferences(const QString &text, bool useExceptions,
                                    const QList<Entry> &table, const QString &exceptions)
{
    static const QRegularExpression reference("&(#[0-9]+|#[xX][0-9a-fA-F]+|[^;&]+);");
    QString out;
    // Only a known reference is copied whole: a number, an HTML name or a whole table entity.
    // "&foo;" fits the pattern but is unknown, so its & is encoded alone and "foo;" follows
    // character by character. Each single character goes through the entries in table order, as in
    // the dialog rule.
    for (qsizetype i = 0; i < text.size();) {
        const auto m = reference.match(text, i, QRegularExpression::NormalMatch,
                                       QRegularExpression::AnchorAtOffsetMatchOption);
        if (m.hasMatch()) {
            const QString whole = m.captured(0);
            const QString name = m.captured(1);
            static const QRegularExpression numeric("^#([0-9]+|[xX][0-9a-fA-F]+)$");
            bool known = numeric.match(name).hasMatch() || HtmlEntityNames::contains(name);
            for (const Entry &e : table)
                known = known || e.entity == whole;
            if (known) {
                out += whole;
                i += whole.size();
                continue;
            }
        }
        QString t(text[i]);
        for (const Entry &e : table) {
            if (!(useExceptions && isException(e.character, exceptions)))
                t = replaceAll(t, QString(e.character), e.entity);
        }
        out += t;
        ++i;
    }
    return out;
}

QString ruleStripHTML(QString text)
{
    qsizetype pos = 0;
    while (true) {
        const qsizetype lt = text.indexOf(u'<', pos);
        if (lt < 0)
            return text;
        const qsizetype gt = text.indexOf(u'>', lt + 1);
        // A < without a later > removes itself and the next character. The search resumes at the
        // same place, so text moved there is looked at again: in "a<<b", the first < takes the
        // second with it, giving "ab".
        if (gt >= 0)
            text.remove(lt, gt - lt + 1);
        else
            text.remove(lt, 2);
        pos = lt;
    }
}

QList<Entry> shippedTable()
{
    // Needs PM_SOURCE_DIR set to the source tree; the table is read as bytes and decoded by
    // AnsiText::decode.
    const QByteArray bytes = TestEnv::readAll(qEnvironmentVariable("PM_SOURCE_DIR")
                                              + "/data/config/SpecChar.txt");
    return EntityTable::parse(AnsiText::decode(bytes));
}

EntityTable makeTable(const QList<Entry> &entries, const QString &exceptions)
{
    EntityTable t;
    t.setEntries(entries);
    t.setExceptions(exceptions);
    return t;
}

// Text made of the pieces that interact: entities (whole, broken, nested), the characters
// they stand for, tags, stray brackets, blanks and line breaks.
QString randomText(QRandomGenerator &rng, const QList<Entry> &table, int pieces)
{
    // Each piece is, with equal chance, a table entity, a table character or one of these extras:
    // broken and nested entities, bare & and ;, tags, a quote, blanks, CR LF and a few non-ASCII
    // characters.
    static const QStringList extra = {
        "&", "&amp", "&;", "&&", "&amp;amp;", "&amp;auml;", "&amp;&auml;", "&lt;", "&quot;",
        ";", "<", ">", "<b>", "</p>", "<a href=\"x\">", "\"", " ", "\r\n", "a", "auml;",
        "nbsp;", "x", u"\u00A0"_qs, u"\u20AC"_qs, u"ä"_qs, "&#228;", "&AUML;"};
    QString s;
    for (int i = 0; i < pieces; ++i) {
        const int kind = rng.bounded(3);
        const Entry &e = table[rng.bounded(table.size())];
        if (kind == 0)
            s += e.entity;
        else if (kind == 1)
            s += e.character;
        else
            s += extra[rng.bounded(extra.size())];
    }
    return s;
}

} // namespace

TEST(Entities, ConversionsMatchTheStepByStepRulesOnGeneratedText)
{
    const QList<Entry> shipped = shippedTable();
    ASSERT_GT(shipped.size(), 100);
    // The same entries with the first one moved to the end, to test how entry order changes both
    // conversions.
    QList<Entry> ampLast = shipped.mid(1);
    ampLast.append(shipped.first());
    // A decoded "&" meets an entity whose later duplicate still sees it.
    const QList<Entry> duplicates = {{u'ä', "&auml;"}, {u'&', "&amp;"}, {u'X', "&auml;"},
                                     {u'&', "&and;"}, {u'<', "&lt;"}, {u' ', "&nbsp;"}};
    // Entities outside the "&name;" shape, and a character inside a name.
    const QList<Entry> odd = {{u'&', "&amp;"}, {u'a', "&#97;"}, {u'ä', "ae"}, {u';', "&semi;"},
                              {u'e', "&auml;"}};
    struct Case { const char *name; QList<Entry> table; QString exceptions; };
    const Case cases[] = {
        {"shipped, default exceptions", shipped, EntityTable::defaultExceptions()},
        {"shipped, no exceptions", shipped, ""},
        {"shipped, & excepted", shipped, "&<"},
        {"& last", ampLast, EntityTable::defaultExceptions()},
        {"duplicates", duplicates, ""},
        {"odd table", odd, ""},
    };
    // Fixed seed; a failure prints the case name and the text.
    QRandomGenerator rng(4711);
    for (const Case &c : cases) {
        const EntityTable table = makeTable(c.table, c.exceptions);
        for (int i = 0; i < 400; ++i) {
            const QString text = randomText(rng, c.table, rng.bounded(1, 60));
            ASSERT_EQ(mHTML::HTM2SC(text, table), ruleHTM2SC(text, c.table, c.exceptions))
                << c.name << ": " << qPrintable(text);
            // SC2HTM must match the rule with and without exceptions; HTM2SC always uses them.
            for (bool useExceptions : {true, false}) {
                ASSERT_EQ(mHTML::SC2HTM(text, useExceptions, table),
                          ruleSC2HTM(text, useExceptions, c.table, c.exceptions))
                    << c.name << (useExceptions ? " with" : " without")
                    << " exceptions: " << qPrintable(text);
            }
        }
    }
}

TEST(Entities, WholePageKeepsItsReferencesAsTheRuleSays)
{
    const QList<Entry> shipped = shippedTable();
    // Entities without the "&name;" shape, and # and x as table characters, test that a table
    // entity counts as a reference even when its name is no HTML name.
    const QList<Entry> odd = {{u'&', "&amp;"}, {u'a', "&#97;"}, {u'ä', "ae"}, {u';', "&semi;"},
                              {u'#', "&num;"}, {u'x', "&my-x;"}};
    const QStringList pieces = {
        "&", "&&", "&;", "&#;", "&#x;", "&#8212;", "&#x2014;", "&#X2f;", "&#12a;", "&#xg;",
        "&rarr;", "&rarr", "&RARR;", "&mdash;", "&AMP;", "&hellip;", "&foo;", "&amp;lt;",
        "&amp;auml;", "&lt;", "&my-x;", "&CounterClockwiseContourIntegral;",
        "&CounterClockwiseContourIntegralX;", "#", ";", "x", "a", "12", u"\u00e4"_qs,
        u"\u2014"_qs, "<p>", " ", "\r\n"};
    struct Case { const char *name; QList<Entry> table; QString exceptions; };
    const Case cases[] = {
        {"shipped, default exceptions", shipped, EntityTable::defaultExceptions()},
        {"shipped, & excepted", shipped, "&<"},
        {"odd table", odd, ""},
    };
    QRandomGenerator rng(815);
    for (const Case &c : cases) {
        const EntityTable table = makeTable(c.table, c.exceptions);
        for (int i = 0; i < 400; ++i) {
            QString text;
            // About a third of the pieces are the table's own entities.
            for (int k = rng.bounded(1, 40); k > 0; --k) {
                text += rng.bounded(3) == 0 ? c.table[rng.bounded(c.table.size())].entity
                                            : pieces[rng.bounded(pieces.size())];
            }
            for (bool useExceptions : {true, false}) {
                ASSERT_EQ(mHTML::SC2HTMKeepingReferences(text, useExceptions, table),
                          ruleSC2HTMKeepingReferences(text, useExceptions, c.table,
                                                      c.exceptions))
                    << c.name << (useExceptions ? " with" : " without")
                    << " exceptions: " << qPrintable(text);
            }
        }
    }
}

TEST(Entities, NamesOfHtmlReferences)
{
    // Names match exactly and case-sensitively, without & or ;.
    for (const char *name : {"rarr", "mdash", "AMP", "amp", "hellip", "zwnj", "AElig",
                             "CounterClockwiseContourIntegral"})
        EXPECT_TRUE(HtmlEntityNames::contains(QString::fromLatin1(name))) << name;
    for (const char *name : {"", "RARR", "foo", "amp;", "#8212", "rarr ", "AMP2",
                             "CounterClockwiseContourIntegralX"})
        EXPECT_FALSE(HtmlEntityNames::contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(HtmlEntityNames::contains(u"r\u00e4rr"_qs));
}

TEST(Entities, WholePageAgainstDialogTextWithTheShippedTable)
{
    const EntityTable table = makeTable(shippedTable(), EntityTable::defaultExceptions());
    struct Row { const char *name; QString in; QString page; QString dialog; };
    // page is what the whole-page conversion gives, and dialog what SC2HTM gives. The page keeps
    // every known reference, while the dialog decodes table entities first and so escapes any
    // reference the table does not list, such as &#8212; and &rarr;.
    const Row rows[] = {
        {"references of every kind", u"&#8212; &#x2014; &rarr; &lt; &auml; &nbsp;"_qs,
         u"&#8212; &#x2014; &rarr; &lt; &auml; &nbsp;"_qs,
         u"&amp;#8212; &amp;#x2014; &amp;rarr; &amp;lt; &auml; &nbsp;"_qs},
        {"lone ampersands", "a & b && c&", "a &amp; b &amp;&amp; c&amp;",
         "a &amp; b &amp;&amp; c&amp;"},
        {"characters next to references", u"\u00e4&auml;\u00fc&#252;"_qs,
         "&auml;&auml;&uuml;&#252;", "&auml;&auml;&uuml;&amp;#252;"},
        // A page that shows entity text keeps showing it; the dialog rule decodes first.
        {"escaped entity text stays escaped", "&amp;lt; &amp;auml;", "&amp;lt; &amp;auml;",
         "&amp;lt; &auml;"},
        {"no semicolon, unknown name, empty number", "&rarr &foo; &#; &#x; &#xZ;",
         "&amp;rarr &amp;foo; &amp;#; &amp;#x; &amp;#xZ;",
         "&amp;rarr &amp;foo; &amp;#; &amp;#x; &amp;#xZ;"},
        {"names are case-sensitive", "&RARR; &AMP;", "&amp;RARR; &AMP;",
         "&amp;RARR; &amp;AMP;"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(mHTML::SC2HTMKeepingReferences(r.in, true, table), r.page) << r.name;
        EXPECT_EQ(mHTML::SC2HTM(r.in, true, table), r.dialog) << r.name;
    }
}

TEST(Entities, WholePageConversionIsLinear)
{
    const EntityTable table = makeTable(shippedTable(), EntityTable::defaultExceptions());
    // Long runs of what a reference starts with, none of them finished.
    for (const QString &unit : {QStringLiteral("&#"), QStringLiteral("&#x"),
                                QStringLiteral("&a"), QStringLiteral("&")}) {
        // A rescan from each "&" would take minutes here and run into the test's time-out;
        // bench/markup_vs_peers.sh measures the speed.
        const QString text = unit.repeated(200000) + QString(200000, u'1');
        const QString out = mHTML::SC2HTMKeepingReferences(text, true, table);
        EXPECT_EQ(out.count(QStringLiteral("&amp;")), 200000) << qPrintable(unit);
    }
}

TEST(Entities, KnownCasesWithTheShippedTable)
{
    const EntityTable table = makeTable(shippedTable(), EntityTable::defaultExceptions());
    struct Row { const char *name; QString in; bool exceptions; QString out; };
    // With exceptions on, < stays as it is, while & is still encoded.
    const Row rows[] = {
        {"existing entity not encoded twice", u"&auml; ä"_qs, true, "&auml; &auml;"},
        {"< kept with exceptions", "a<b & c", true, "a<b &amp; c"},
        {"< encoded without", "a<b", false, "a&lt;b"},
        {"Windows-1252 code 128", u"5 €"_qs, true, "5 &euro;"},
        {"blank never encoded", "a b", false, "a b"},
        {"empty", "", true, ""},
    };
    for (const Row &r : rows)
        EXPECT_EQ(mHTML::SC2HTM(r.in, r.exceptions, table), r.out) << r.name;
    // With the default exceptions the &lt; and &gt; entities stay, while &Auml;, &amp; and &euro;
    // are decoded.
    EXPECT_EQ(mHTML::HTM2SC("&lt;b&gt; &Auml;&amp;&euro;", table), u"&lt;b&gt; Ä&€"_qs);

    // A blank entry is never applied, so &nbsp; is not decoded.
    const EntityTable blank = makeTable({{u'&', "&amp;"}, {u' ', "&nbsp;"}}, "");
    EXPECT_EQ(mHTML::HTM2SC("a&nbsp;b", blank), "a&nbsp;b");
}

TEST(StripHTML, MatchesTheStepByStepRuleOnGeneratedText)
{
    static const QStringList pieces = {"<", ">", "<b>", "</b>", "x", "yz", "\r\n", " ", "<<",
                                       ">>", "&lt;", "<!-- c -->", "<a\nhref=x>"};
    QRandomGenerator rng(99);
    for (int i = 0; i < 3000; ++i) {
        QString s;
        for (int n = rng.bounded(0, 30); n > 0; --n)
            s += pieces[rng.bounded(pieces.size())];
        ASSERT_EQ(mHTML::StripHTML(s), ruleStripHTML(s)) << qPrintable(s);
    }
}

TEST(StripHTML, KeepsTextAndEntitiesRemovesTagsAndADanglingBracket)
{
    EXPECT_EQ(mHTML::StripHTML("a <b>bold</b> c&amp;\r\nd"), "a bold c&amp;\r\nd");
    EXPECT_EQ(mHTML::StripHTML("end <x"), "end ");
    EXPECT_EQ(mHTML::StripHTML("end <"), "end ");
    EXPECT_EQ(mHTML::StripHTML("a<<b"), "ab");
}

TEST(CleanUpCaption, RemovesTheFirstTagOnlyAndTurnsLineBreaksIntoBlanks)
{
    EXPECT_EQ(mHTML::CleanUpCaption("<B>  word </B>"), "word </B>");
    EXPECT_EQ(mHTML::CleanUpCaption("a<IMG src=x>  b\r\nc"), "ab  c");
    EXPECT_EQ(mHTML::CleanUpCaption("no tag\r\n"), "no tag  ");
    // A ">" before the first "<" is text, not the end of the tag.
    EXPECT_EQ(mHTML::CleanUpCaption("x > y <z"), "x > y <z");
    EXPECT_EQ(mHTML::CleanUpCaption("x > y <z> w"), "x > y w");
}

TEST(TypingConversion, EightFixedCharacters)
{
    const QString typed = u"§ÄÖÜßäöü"_qs;
    const QStringList entities = {"&sect;", "&Auml;", "&Ouml;", "&Uuml;",
                                  "&szlig;", "&auml;", "&ouml;", "&uuml;"};
    for (int i = 0; i < typed.size(); ++i)
        EXPECT_EQ(mHTML::TypingEntity(typed[i]), entities[i]);
    EXPECT_EQ(mHTML::TypingEntity(u'é'), "");
    EXPECT_EQ(mHTML::TypingEntity(u'<'), "");
}

class LoadWordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Collects each report as "module.procedure: description" and answers Continue, so loading
        // goes on after a report.
        mError::setHandler([this](const mError::ErrInfo &e, const QString &module,
                                  const QString &procedure) {
            reports.append(module + "." + procedure + ": " + e.description);
            return int(mError::Continue);
        });
    }
    void TearDown() override
    {
        // Resets the handler and the loaded table, so later tests start without either.
        mError::setHandler({});
        mHTML::Configure({}, {});
    }
    QTemporaryDir dir;
    QStringList reports;
};

TEST_F(LoadWordsTest, BadLinesAreReportedOnceAndSkipped)
{
    const QString path = dir.filePath("SpecChar.txt");
    TestEnv::writeAll(path, "// table\n38\t&amp;\nno tab here\n300\t&big;\n12x\t&y;\n"
                            "228\t&auml;\n60\t&lt;\n \n9\t\n");
    const QString ini = dir.filePath("pmop.ini");
    mINI::WriteINI(ini, "Allg", "SCExcept", ">");
    mHTML::Configure(path, ini);

    EXPECT_EQ(mHTML::SC2HTM(u"ä<&"_qs, true), "&auml;&lt;&amp;");
    EXPECT_EQ(mHTML::HTM2SC("&auml;&lt;"), u"ä<"_qs);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("mHTML.LoadWords: "));
    for (const char *line : {"line 3", "line 4", "line 5", "line 9"})
        EXPECT_TRUE(reports[0].contains(line)) << qPrintable(reports[0]);
    EXPECT_EQ(mHTML::Table().entries().size(), 3);
}

// An entry of megabytes would be copied into every conversion: it is a bad line, and the
// report shows only its start.
TEST_F(LoadWordsTest, OverlongLineIsABadLineShownByItsStart)
{
    const QString path = dir.filePath("SpecChar.txt");
    const QByteArray huge = "65\t&" + QByteArray(AnsiText::MaxListEntry, 'x') + ';';
    TestEnv::writeAll(path, "38\t&amp;\n" + huge + "\n228\t&auml;\n");
    mHTML::Configure(path, dir.filePath("pmop.ini"));
    // A is left alone because its line was dropped; the lines around it still load.
    EXPECT_EQ(mHTML::SC2HTM(u"Aä&"_qs, true), "A&auml;&amp;");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("line 2")) << qPrintable(reports[0].left(300));
    EXPECT_LT(reports[0].size(), 500);
    EXPECT_EQ(mHTML::Table().entries().size(), 2);
}

TEST_F(LoadWordsTest, MissingFileIsReportedOnceAndConversionsLeaveTheText)
{
    // A missing table leaves both conversions as identities and gives one report.
    mHTML::Configure(dir.filePath("none.txt"), dir.filePath("pmop.ini"));
    EXPECT_EQ(mHTML::SC2HTM(u"ä & b"_qs, true), u"ä & b"_qs);
    EXPECT_EQ(mHTML::HTM2SC("&auml;"), "&auml;");
    EXPECT_EQ(reports.size(), 1);
}

TEST(SpecCharWindow, ListsCharacterTabEntityOrTheMissingFileMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SpecChar.txt");
    const mHTML::SpecCharList missing = mHTML::ReadSpecCharList(path);
    EXPECT_FALSE(missing.found);
    // Without the file, found is false and the message names the path.
    EXPECT_EQ(missing.message, "Can't find file '" + path + ".");

    TestEnv::writeAll(path, "//c\n38\t&amp;\nbad\n228\t&auml;\n");
    const mHTML::SpecCharList list = mHTML::ReadSpecCharList(path);
    // Comment and bad lines are skipped; each item is the character, a tab and the entity, and
    // EntityOfItem gives what follows the tab.
    EXPECT_EQ(list.items, QStringList({"&\t&amp;", u"ä\t&auml;"_qs}));
    EXPECT_EQ(mHTML::EntityOfItem(list.items[1]), "&auml;");
}

TEST(DocTransforms, TextsTabsAndSelectionRestore)
{
    using DocTransforms::Kind;
    EXPECT_STREQ(DocTransforms::info(Kind::StripTags).question,
                 "Would you like to remove all HTML Tags?");
    EXPECT_STREQ(DocTransforms::info(Kind::SpecChar2HTM).question, "");
    EXPECT_STREQ(DocTransforms::info(Kind::HTM2SpecChar).statusText,
                 "Converting HTML Code into special Characters...");
    // Each tab becomes as many blanks as the width given, 2 here; StripTags leaves only the text.
    EXPECT_EQ(DocTransforms::Apply(Kind::ReplaceTabWithSpace, "\ta\t\tb", 2), "  a    b");
    EXPECT_EQ(DocTransforms::Apply(Kind::StripTags, "<p>x</p>", 4), "x");

    using InsertEngine::SelRange;
    EXPECT_EQ(DocTransforms::RestoreRange({3, 1, 4, 2}, 10), (SelRange{3, 1, 4, 2}));
    EXPECT_EQ(DocTransforms::RestoreRange({3, 1, 9, 2}, 5), (SelRange{4, 1, 4, 2}));
    EXPECT_EQ(DocTransforms::RestoreRange({0, 0, 0, 0}, 0), (SelRange{0, 0, 0, 0}));
}
