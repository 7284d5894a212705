// SPDX-License-Identifier: GPL-3.0-or-later
// pmfind's vector search against a plain search on generated inputs: every hit, in order,
// at every alignment and near both ends of the buffer; and the line and column of results.
#include "HitWriter.h"
#include "Matcher.h"
#include "Request.h"
#include "Searcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

// Collects every start offset of needle in hay, overlapping hits included, using std::search with
// an equality that, when matchCase is false, compares both bytes after std::tolower on their
// unsigned value, so bytes outside ASCII only match exactly in the default C locale.
std::vector<size_t> plainHits(const std::string &hay, const std::string &needle, bool matchCase)
{
    auto eq = [matchCase](char a, char b) {
        return matchCase ? a == b
                         : std::tolower(static_cast<unsigned char>(a)) ==
                               std::tolower(static_cast<unsigned char>(b));
    };
    std::vector<size_t> hits;
    for (auto it = hay.begin();;) {
        it = std::search(it, hay.end(), needle.begin(), needle.end(), eq);
        if (it == hay.end())
            break;
        hits.push_back(size_t(it - hay.begin()));
        // Stepping one past the hit rather than past the whole needle keeps overlapping hits: "aa"
        // in "aaa" gives 0 and 1.
        ++it;
    }
    return hits;
}

// Gathers the same offsets from Matcher::find, restarting one byte past each hit exactly as
// plainHits does, so the two vectors can be compared element by element; the loop stops once find
// returns null.
std::vector<size_t> matcherHits(const std::string &hay, const std::string &needle,
                                bool matchCase, bool windows1252 = false)
{
    const Matcher m(needle, matchCase, windows1252);
    std::vector<size_t> hits;
    const char *end = hay.data() + hay.size();
    for (const char *p = hay.data(); (p = m.find(p, end)); ++p)
        hits.push_back(size_t(p - hay.data()));
    return hits;
}

TEST(PmfindMatcher, SameHitsAsAPlainSearch)
{
    // A fixed seed makes a failing round repeat identically on every run.
    std::mt19937 rng(12345);
    const std::string alphabet = "aAbBcC<>=\"\n xyZ";
    for (int round = 0; round < 3000; ++round) {
        const size_t len = rng() % 200;
        std::string hay(len, ' ');
        // Few letters so that partial and overlapping matches are common.
        const size_t letters = 2 + rng() % (alphabet.size() - 2);
        for (char &c : hay)
            c = alphabet[rng() % letters];
        std::string needle;
        const size_t nlen = 1 + rng() % 6;
        // Half the rounds cut the needle from the hay so at least one hit is certain; len > nlen
        // keeps the start in [0, len - nlen - 1].
        if (len > nlen && rng() % 2) {
            needle = hay.substr(rng() % (len - nlen), nlen);
        } else {
            for (size_t i = 0; i < nlen; ++i)
                needle += alphabet[rng() % letters];
        }
        const bool matchCase = rng() % 2;
        ASSERT_EQ(matcherHits(hay, needle, matchCase), plainHits(hay, needle, matchCase))
            << "needle '" << needle << "' case " << matchCase << " in '" << hay << "'";
    }
}

TEST(PmfindMatcher, LatinLettersFoldInUtf8AndWindows1252)
{
    struct Case {
        const char *name;
        std::string needle, hay;
        bool windows1252;
        bool hit;
    } cases[] = {
        {"UTF-8 lower finds upper", "\xc3\xa9t\xc3\xa9", "L'\xc3\x89T\xc3\x89", false, true},
        {"UTF-8 upper finds lower", "\xc3\x9c", "gr\xc3\xbc\xc3\x9f", false, true},
        {"multiplication sign has no case", "\xc3\x97", "\xc3\xb7", false, false},
        {"Windows-1252 lower finds upper", "\xe9t\xe9", "\xc9T\xc9", true, true},
        {"Windows-1252 s caron", "\x9a", "\x8a", true, true},
    };
    // Only whether some hit exists is checked, not where it is, since the multi-byte UTF-8 needles
    // make offsets less telling.
    for (const Case &c : cases)
        EXPECT_EQ(!matcherHits(c.hay, c.needle, false, c.windows1252).empty(), c.hit) << c.name;
}

// searchBytes writes one "name: (line,column)" entry per line that holds the text, with both
// numbers 1-based and the column taken from the line's first hit; for the line "xAb", hits[0] is
// 1, so the column is 2. A '\r' in a line counts as a column like any other byte.
TEST(PmfindSearchBytes, LineAndColumnOfEachMatchingLine)
{
    // Generated lines; the expected result is each line holding the text, counted plainly.
    std::mt19937 rng(777);
    Request r;
    r.findText = "ab";
    r.matchCase = false;
    r.dispLines = false;
    HitWriter writer(-1);
    // One Searcher serves all 300 rounds, so it must carry no state from one buffer to the next.
    const Searcher s(r, writer);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        std::string expected;
        const int lines = 1 + int(rng() % 40);
        for (int l = 1; l <= lines; ++l) {
            std::string line(rng() % 50, 'x');
            for (char &c : line)
                c = "abAB x\r"[rng() % 7];
            const auto hits = plainHits(line, "ab", false);
            if (!hits.empty())
                expected +=
                    "f: (" + std::to_string(l) + "," + std::to_string(hits[0] + 1) + ")\n";
            text += line;
            // The last line gets a newline only half the time, covering buffers that end without
            // one.
            if (l < lines || rng() % 2)
                text += '\n';
        }
        std::string out;
        s.searchBytes(text.data(), text.size(), "f", out);
        ASSERT_EQ(out, expected) << text;
    }
}

} // namespace
