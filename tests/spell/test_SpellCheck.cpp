// SPDX-License-Identifier: GPL-3.0-or-later
// What is checked on a page and where the misspelled words are, with the real dictionaries.
#include "spell/SpellCheck.h"
#include "spell/SpellSettings.h"
#include "spell/Speller.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// en_US is the system's (hunspell-en-us); de_TEST is a small dictionary of the fixtures that
// stands in for a second installed language.
class SpellCheck : public ::testing::Test {
public:
    // enchant keeps word lists of its own in its configuration folder: a temporary copy.
    static void SetUpTestSuite()
    {
        // Static so the folder outlives SetUpTestSuite: ENCHANT_CONFIG_DIR keeps naming an
        // existing folder for every test, and the folder is removed only when the program exits.
        static QTemporaryDir config;
        const QString hunspell = config.filePath(QStringLiteral("hunspell"));
        QDir().mkpath(hunspell);
        // The fixture dictionary goes into the hunspell subfolder so that de_TEST is listed as an
        // installed language alongside the system's en_US.
        for (const char *name : {"de_TEST.aff", "de_TEST.dic"})
            QFile::copy(TestEnv::fixture(QStringLiteral("spell/hunspell/")
                                         + QLatin1String(name)),
                        hunspell + QLatin1Char('/') + QLatin1String(name));
        // Set before any test builds a Speller, so enchant reads this folder rather than the
        // user's.
        qputenv("ENCHANT_CONFIG_DIR", config.path().toUtf8());
    }
};

// The marked bytes of each miss, and the words as checked.
struct Marks {
    QStringList marked;
    QStringList words;
};
// Cuts each miss's byte range [start, end) out of the raw page, so entity text stays as written
// ("wr&ouml;ng") while words holds the decoded word that was checked ("wröng").
Marks marks(const QByteArray &page, const spell::Result &result)
{
    Marks m;
    for (const spell::Miss &miss : result.misses) {
        m.marked << QString::fromUtf8(page.mid(miss.start, miss.end - miss.start));
        m.words << miss.word;
    }
    return m;
}

struct PageCase {
    const char *name;
    QByteArray page;
    QStringList marked;     // the page's bytes of each miss, in order
    // Empty means the same as marked; the loop below falls back to marked then.
    QStringList words;      // the words as checked, when they differ from marked
};

TEST_F(SpellCheck, FindsTheMisspelledWordsOfTheTextAReaderSees)
{
    const PageCase cases[] = {
        {"plain text", "<p>This is teh text.</p>", {"teh"}, {}},
        {"references decoded", "<p>&#84;his h&#x65;llo wr&ouml;ng teh&nbsp;word</p>",
         {"wr&ouml;ng", "teh"}, {QString::fromUtf8("wröng"), "teh"}},
        {"words across inline tags", "<p><b>s</b>pell <i>mis</i>take <em>teh</em>x</p>",
         {"teh</em>x"}, {"tehx"}},
        {"block tags part words", "<p>mis</p><p>take</p>", {"mis"}, {}},
        {"apostrophes", "<p>don't don&rsquo;t don\xE2\x80\x99t 'quoted' wasnt</p>",
         {"wasnt"}, {}},
        {"hyphenation", "<p>well-known state-of-the-art wel-known hy&shy;phen</p>",
         {"wel"}, {}},
        {"addresses", "<p>See https://exmple.org/teh or www.exmple.com, mail teh@exmple.org "
                      "or <a href=\"http://tehh.org\">exmple.org</a> now</p>",
         {}, {}},
        {"code and script", "<p>fine <code>tehh</code></p><script>var tehh;</script>"
                            "<style>.tehh{}</style><pre>tehh</pre><kbd>tehh</kbd>"
                            "<samp>tehh</samp><p>done</p>",
         {}, {}},
        {"names of tags and attributes", "<blockqoute data-tehh=\"x\" clas=\"tehh\">fine"
                                         "</blockqoute>",
         {}, {}},
        {"attributes people read",
         "<img alt=\"a teh picture\" src=\"tehh.png\"><input placeholder=\"Tpye here\" "
         "value=\"tehh\"><p title=\"Helo\" class=\"tehh\" aria-label=\"Mnu\">x</p>"
         "<meta name=\"description\" content=\"A descripton\">"
         "<meta name=\"keywords\" content=\"tehh\">",
         {"teh", "Tpye", "Helo", "Mnu", "descripton"}, {}},
        {"title", "<title>Welcom</title>", {"Welcom"}, {}},
        {"words with digits", "<p>mp3 x86 1st teh2 H2O</p>", {}, {}},
        {"comments are off", "<p>fine</p><!-- a tehh note -->", {}, {}},
        {"line breaks and references keep positions",
         "<p>line\r\none &amp; &lt;tehh&gt;\r\nmore teh</p>", {"tehh", "teh"}, {}},
        {"languages by element",
         "<html lang=\"en\"><p>Hello teh</p><p lang=\"de\">Das Haus und die Katze ist sch"
         "\xC3\xB6n Hause <span lang=\"en\">house hosue</span></p></html>",
         {"teh", "Hause", "hosue"}, {}},
    };
    for (const PageCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Speller with no personal-list folder per case, so no added or ignored word leaks
        // between cases.
        spell::Speller speller({});
        const spell::Result result =
            spell::checkText(c.page, spell::TextKind::Html, {}, speller);
        const Marks m = marks(c.page, result);
        EXPECT_EQ(m.marked, c.marked);
        EXPECT_EQ(m.words, c.words.isEmpty() ? c.marked : c.words);
        // Every language in these pages has a dictionary, lang="de" resolving to de_TEST, so
        // nothing is reported as missing.
        EXPECT_TRUE(result.missing.empty());
    }
}

TEST_F(SpellCheck, CommentsTextAndStyleSheetsByKind)
{
    spell::Speller speller({});
    spell::Options comments;
    comments.comments = true;
    const QByteArray page = "<p>fine</p><!-- a tehh note --><p>fine</p>";
    // With comments switched on, the text inside <!-- --> is checked, while the same page without
    // the option marks nothing.
    EXPECT_EQ(marks(page, spell::checkText(page, spell::TextKind::Html, comments, speller)).marked,
              QStringList{"tehh"});

    const QByteArray text = "A teh note, see http://exmple.org and teh@exmple.org.\n";
    EXPECT_EQ(marks(text, spell::checkText(text, spell::TextKind::Text, {}, speller)).marked,
              QStringList{"teh"});

    const QByteArray css = "body { colr: red } /* the tehh note */ .tehx {}";
    EXPECT_EQ(marks(css, spell::checkText(css, spell::TextKind::CssComments, {}, speller)).marked,
              QStringList{"tehh"});
    EXPECT_TRUE(spell::checkText(css, spell::TextKind::None, {}, speller).misses.empty());
}

TEST_F(SpellCheck, DocumentKindsFollowTheModesSetting)
{
    const QStringList all{"HTML", "Text", "CSS"};
    EXPECT_EQ(spell::kindFor("HTML", all), spell::TextKind::Html);
    EXPECT_EQ(spell::kindFor("CSS", all), spell::TextKind::CssComments);
    EXPECT_EQ(spell::kindFor("Text", all), spell::TextKind::Text);
    EXPECT_EQ(spell::kindFor("", all), spell::TextKind::None);
    // A mode gives its kind only while it is listed in the second argument; an empty or unlisted
    // mode gives None.
    EXPECT_EQ(spell::kindFor("Text", {"HTML", "CSS"}), spell::TextKind::None);
}

TEST_F(SpellCheck, AMissingDictionaryIsSaidOnceAndMarksNothing)
{
    spell::Speller speller({});
    const QByteArray page = "<p lang=\"fr\">Bonjour tout le monde</p><p>teh</p>"
                            "<p lang=\"fr-CA\">encore</p><p lang=\"fr\">oui</p>";
    const spell::Result result = spell::checkText(page, spell::TextKind::Html, {}, speller);
    // Words in a language without a dictionary are not marked, yet English text on the same page
    // still is.
    EXPECT_EQ(marks(page, result).marked, QStringList{"teh"});
    // Each language tag is reported once, at its first use: "fr" twice yields one entry, whose
    // offset is that of "Bonjour", while "fr-CA" is a tag of its own.
    ASSERT_EQ(result.missing.size(), 2u);
    EXPECT_EQ(result.missing[0].language, "fr");
    EXPECT_EQ(result.missing[0].offset, page.indexOf("Bonjour"));
    EXPECT_EQ(result.missing[1].language, "fr-CA");

    spell::Options unknown;
    // An explicit dictionary option replaces the page's languages; when it is not installed
    // nothing is marked and that one name is reported missing.
    unknown.dictionary = QStringLiteral("xx_YY");
    const spell::Result none = spell::checkText("<p>teh tehh</p>", spell::TextKind::Html,
                                                unknown, speller);
    EXPECT_TRUE(none.misses.empty());
    ASSERT_EQ(none.missing.size(), 1u);
    EXPECT_EQ(none.missing[0].language, "xx_YY");
}

TEST_F(SpellCheck, PageFindingsCarryLineColumnAndTheWord)
{
    spell::Speller speller({});
    const QByteArray page = "<html lang=\"en\">\n<p>\xC3\xA9t\xC3\xA9 fine\n\tand teh</p>\n"
                            "<p lang=\"fr\">merci</p>";
    // Findings come in page order: two misspellings, then one for the language without a
    // dictionary.
    const std::vector<spell::Finding> findings = spell::pageFindings(page, {}, speller);
    ASSERT_EQ(findings.size(), 3u);
    // "été" is no English word either.
    EXPECT_EQ(findings[0].word, QString::fromUtf8("été"));
    EXPECT_EQ(findings[0].line, 2);
    EXPECT_EQ(findings[0].column, 4);
    EXPECT_EQ(findings[1].word, "teh");
    EXPECT_EQ(findings[1].offset, page.indexOf("teh"));
    EXPECT_EQ(findings[1].length, 3);
    EXPECT_EQ(findings[1].line, 3);
    // The tab before "and" counts as one column: tab, "and" and a space put "teh" at column 6.
    EXPECT_EQ(findings[1].column, 6);
    EXPECT_TRUE(findings[1].message.contains("teh"));
    // A missing dictionary carries no word, only a message naming the language.
    EXPECT_TRUE(findings[2].word.isEmpty());
    EXPECT_TRUE(findings[2].message.contains("fr"));
}

TEST_F(SpellCheck, PersonalWordsAreKeptInAPlainListPerLanguage)
{
    QTemporaryDir profile;
    const QString dir = profile.filePath(QStringLiteral("spelling"));
    {
        spell::Speller speller(dir);
        EXPECT_FALSE(speller.check(QStringLiteral("en_US"), "Pennimore"));
        ASSERT_TRUE(speller.addToPersonal(QStringLiteral("en_US"), QStringLiteral("Pennimore")));
        EXPECT_TRUE(speller.check(QStringLiteral("en_US"), "Pennimore"));
        // A personal word belongs to one language: adding it to en_US leaves de_TEST unchanged.
        EXPECT_FALSE(speller.check(QStringLiteral("de_TEST"), "Pennimore"));
        // Ignored words hold for every language, but only within this Speller, as the second run
        // shows.
        speller.ignore(QStringLiteral("tehh"));
        EXPECT_TRUE(speller.check(QStringLiteral("en_US"), "tehh"));
        EXPECT_TRUE(speller.check(QStringLiteral("de_TEST"), "tehh"));
        ASSERT_TRUE(speller.addToPersonal(QStringLiteral("de_TEST"),
                                          QString::fromUtf8("Straße")));
    }
    // The lists are read after the first Speller is gone: one UTF-8 word per line, in a file named
    // after the dictionary.
    EXPECT_EQ(TestEnv::readAll(dir + QStringLiteral("/en_US.txt")), "Pennimore\n");
    EXPECT_EQ(TestEnv::readAll(dir + QStringLiteral("/de_TEST.txt")), "Stra\xC3\x9F" "e\n");
    // A new run knows the added words, and not the ignored one.
    spell::Speller again(dir);
    EXPECT_TRUE(again.check(QStringLiteral("en_US"), "Pennimore"));
    EXPECT_TRUE(again.check(QStringLiteral("de_TEST"), "Stra\xC3\x9F" "e"));
    EXPECT_FALSE(again.check(QStringLiteral("en_US"), "tehh"));
    // A list that cannot be written says so.
    QFile blocker(profile.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    spell::Speller blocked(profile.filePath(QStringLiteral("file/spelling")));
    QString error;
    EXPECT_FALSE(blocked.addToPersonal(QStringLiteral("en_US"), QStringLiteral("Pennimore"),
                                       &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SpellCheck, LanguageTagsFindTheInstalledDictionary)
{
    spell::Speller speller({});
    EXPECT_TRUE(speller.dictionaries().contains("en_US"));
    EXPECT_TRUE(speller.dictionaries().contains("de_TEST"));
    EXPECT_EQ(speller.dictionaryFor("en-US"), "en_US");
    // Tags match dictionaries regardless of case, with '-' read as '_'; a bare or regional tag
    // finds a dictionary of its language ("de-AT" gives de_TEST), and a language with none gives
    // an empty name.
    EXPECT_EQ(speller.dictionaryFor("EN"), "en_US");
    EXPECT_EQ(speller.dictionaryFor("de-AT"), "de_TEST");
    EXPECT_EQ(speller.dictionaryFor("fr"), "");
    EXPECT_FALSE(speller.suggest("en_US", "teh").isEmpty());
    EXPECT_EQ(speller.suggest("en_US", "teh").first(), "the");
}

} // namespace

TEST_F(SpellCheck, TheCheckCommandReportsMisspellingsOnlyWhenSwitchedOn)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    TestEnv::writeAll(page, "<!DOCTYPE html>\n<html lang=\"en\"><title>Words</title>\n"
                            "<p>This is teh page.</p>\n");
    const auto run = [&page](const QStringList &rules) {
        QProcess program;
        program.start(qEnvironmentVariable("PM_PROGRAM_DIR") + QStringLiteral("/pennimore"),
                      QStringList{QStringLiteral("--check")} + rules + QStringList{page});
        EXPECT_TRUE(program.waitForFinished(60000));
        return QString::fromUtf8(program.readAllStandardOutput());
    };
    const QString on = run({QStringLiteral("--rules"), QStringLiteral("+spelling")});
    // "teh" begins at byte 11 of "<p>This is teh page.</p>", the third line of the page, so the
    // 1-based position is 3:12.
    EXPECT_TRUE(on.contains(page + QStringLiteral(":3:12: warning: ")))
        << on.toStdString();
    EXPECT_TRUE(on.contains(QStringLiteral("teh")) && on.contains(QStringLiteral("[spelling]")))
        << on.toStdString();
    // Without "+spelling" in the rules, the check reports no spelling warnings.
    EXPECT_FALSE(run({}).contains(QStringLiteral("[spelling]")));
}
