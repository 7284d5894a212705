// SPDX-License-Identifier: GPL-3.0-or-later
// ReplaceEx against the step-by-step rule, FileLCase and the context help switch.
#include "base/mError.h"
#include "base/mMain.h"
#include "support/TestEnv.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The rule written out plainly: after each replacement the search goes on one character
// after the hit's start in the changed text; a replacement that holds the searched text from
// its second character on goes on after the replacement, an empty one at the hit.
QString ruleReplace(QString s, const QString &find, const QString &rep, bool all, bool whole,
                    int *count)
{
    // Characters that count as part of a word for whole-word matching; anything else, including
    // '_' and blanks, is a boundary. The check is case sensitive, so a lower-case umlaut is a
    // boundary.
    const QString word = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ§$&`°#1234567890"
                                           "abcdefghijklmnopqrstuvwxyz^´@€µ|~");
    *count = 0;
    // An empty search text replaces nothing and leaves the count at 0.
    if (find.isEmpty()) return s;
    // Searching from index 1 of the replacement: a hit there means moving on by only one character
    // would find the searched text again inside the new text.
    const bool loops = rep.indexOf(find, 1) >= 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = s.indexOf(find, from);
        if (at < 0) break;
        const bool leftWord = at > 0 && word.contains(s[at - 1]);
        const bool rightWord = at + find.size() < s.size() && word.contains(s[at + find.size()]);
        // A hit inside a word is passed by one character, so hits that overlap it and start later
        // are still tried.
        if (whole && (leftWord || rightWord)) {
            from = at + 1;
            continue;
        }
        s = s.left(at) + rep + s.mid(at + find.size());
        ++*count;
        if (!all) break;
        // For example, "abb" with "ab" replaced by "xa": no loop, the hit at 0 gives "xab", the
        // search restarts at 1 and finds "ab", giving "xxa" with a count of 2. An empty
        // replacement restarts at the hit itself.
        from = at + (loops ? rep.size() : qMin<qsizetype>(1, rep.size()));
    }
    return s;
}

struct ReplaceCase {
    const char *name;
    const char *text, *find, *rep;
    bool all, whole;
    const char *result;
    int count;
};

class ReplaceExTable : public ::testing::TestWithParam<ReplaceCase> {};

// count starts at -1, so a ReplaceEx that never sets it fails the check.
TEST_P(ReplaceExTable, Replaces)
{
    const ReplaceCase &c = GetParam();
    int count = -1;
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(mMain::ReplaceEx(text, QString::fromUtf8(c.find), QString::fromUtf8(c.rep), c.all,
                               c.whole, &count),
              QString::fromUtf8(c.result));
    EXPECT_EQ(count, c.count);
}

// The whole-word rows follow the word list in ruleReplace: '_' and a lower-case umlaut separate
// words, while a capital umlaut and the euro sign do not.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReplaceExTable,
    ::testing::Values(
        ReplaceCase{"FirstOnly", "a a a", "a", "b", false, false, "b a a", 1},
        ReplaceCase{"All", "a a a", "a", "b", true, false, "b b b", 3},
        ReplaceCase{"CaseSensitive", "A a", "a", "x", true, false, "A x", 1},
        ReplaceCase{"WholeWord", "cat concat cat.", "cat", "dog", true, true, "dog concat dog.",
                    2},
        ReplaceCase{"UnderscoreIsNoWordChar", "x_y x", "x", "z", true, true, "z_y z", 2},
        ReplaceCase{"ListedUmlautIsWordChar", "Äx äx", "x", "y", true, true, "Äx äy", 1},
        ReplaceCase{"EuroIsWordChar", "€x", "x", "y", true, true, "€x", 0},
        ReplaceCase{"HitRunsOnFromReplacement", "abb", "ab", "xa", true, false, "xxa", 2},
        ReplaceCase{"ShrinkingHits", "aaaa", "aa", "a", true, false, "aa", 2},
        ReplaceCase{"ReplacementHoldsFind", "aa", "a", "ba", true, false, "baba", 2},
        ReplaceCase{"ReplacementHoldsFindWholeWord", "a a", "a", "b a", true, true, "b a b a",
                    2},
        ReplaceCase{"EmptyReplacementSkipsNothing", "aaa", "a", "", true, false, "", 3},
        ReplaceCase{"EmptyFind", "abc", "", "x", true, false, "abc", 0},
        ReplaceCase{"NoHit", "abc", "d", "x", true, false, "abc", 0}),
    [](const auto &info) { return std::string(info.param.name); });

// 20000 seeded random cases over an alphabet of a, b, '_' and blank compare ReplaceEx and its
// count with ruleReplace; the message prints the inputs of the first mismatch.
TEST(ReplaceEx, MatchesTheRuleOnGeneratedTexts)
{
    QRandomGenerator gen(7);
    const QString alphabet = QStringLiteral("ab_ ");
    auto random = [&](int maxLen) {
        QString s;
        for (int i = gen.bounded(maxLen + 1); i > 0; --i)
            s += alphabet[gen.bounded(int(alphabet.size()))];
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        const QString text = random(14), find = random(3), rep = random(4);
        // all is true in three of four cases, whole in half of them.
        const bool all = gen.bounded(4) != 0, whole = gen.bounded(2) != 0;
        int expectedCount = 0, count = 0;
        const QString expected = ruleReplace(text, find, rep, all, whole, &expectedCount);
        ASSERT_EQ(mMain::ReplaceEx(text, find, rep, all, whole, &count), expected)
            << "text '" << text.toStdString() << "' find '" << find.toStdString() << "' rep '"
            << rep.toStdString() << "' all " << all << " whole " << whole;
        ASSERT_EQ(count, expectedCount);
    }
}

TEST(ReplaceEx, LargeTextInOnePass)
{
    // Quadratic work would not finish within the test's time limit.
    const QString text = QString("x \\ y ").repeated(1'000'000);
    int count = 0;
    // Each of the million backslashes grows by three characters. The replacement does not contain
    // a backslash, so the search simply moves on after it.
    const QString out = mMain::ReplaceEx(text, "\\", "%5C%", true, false, &count);
    EXPECT_EQ(count, 1'000'000);
    EXPECT_EQ(out.size(), text.size() + 3 * 1'000'000);
    // Removing every "%5C%" again leaves "x  y " for each repeat, with both blanks that stood
    // around the old backslash.
    EXPECT_EQ(mMain::ReplaceEx(out, "%5C%", "", true, false, &count), QString("x  y ").repeated(
                                                                         1'000'000));
}

// The whole path is lower-cased only when Allg/LCFiles reads as a nonzero number. Blanks around
// the number are allowed, and a missing file reads as 0.
TEST(FileLCase, FollowsLCFilesSetting)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    const QString link = "../IMG/My Pic.GIF";
    EXPECT_EQ(mMain::FileLCase(link, ini), link);  // default "0"
    for (const char *on : {"1", "-1", " 2 "}) {
        TestEnv::writeAll(ini, QByteArray("[Allg]\nLCFiles=") + on + "\n");
        EXPECT_EQ(mMain::FileLCase(link, ini), "../img/my pic.gif") << on;
    }
    TestEnv::writeAll(ini, "[Allg]\nLCFiles=0\n");
    EXPECT_EQ(mMain::FileLCase(link, ini), link);
}

// An empty LCFiles value is reported to the handler as number 13 from module mMain, procedure
// FileLCase; with Continue as the answer, the name comes back unchanged.
TEST(FileLCase, UnreadableNumberGoesToErrorConvention)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    TestEnv::writeAll(ini, "[Allg]\nLCFiles=\n");
    QStringList seen;
    mError::setHandler([&](const mError::ErrInfo &e, const QString &module, const QString &proc) {
        seen << QString("%1 %2 %3").arg(e.number).arg(module, proc);
        return int(mError::Continue);
    });
    EXPECT_EQ(mMain::FileLCase("A.htm", ini), "A.htm");
    mError::setHandler(nullptr);
    EXPECT_EQ(seen, QStringList{"13 mMain FileLCase"});
}

// HelpFile returns the context file only while context help is switched on; setting the file alone
// does not switch it on.
TEST(ContextHelp, SwitchesBetweenContextFileAndNone)
{
    mMain::SetContextHelpFile("/prog/help/pmctx.html");
    EXPECT_EQ(mMain::HelpFile(), "");
    mMain::SetContextHelp(true);
    EXPECT_EQ(mMain::HelpFile(), "/prog/help/pmctx.html");
    mMain::SetContextHelp(false);
    EXPECT_EQ(mMain::HelpFile(), "");
}

} // namespace
