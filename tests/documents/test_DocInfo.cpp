// SPDX-License-Identifier: GPL-3.0-or-later
// The document information's numbers: size texts, download times, counts and the title.
#include "documents/DocInfo.h"
#include "documents/DocText.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

TEST(DocInfo, SizeTextRoundsHalvesUpToTwoDecimalsWithoutTrailingZeros)
{
    const QLocale c(QLocale::C);
    struct Row { qint64 bytes; const char *text; } rows[] = {
        {0, "0 kB"},
        {1024, "1 kB"},
        {1536, "1.5 kB"},
        {1, "0 kB"},            // 0.0009765 rounds down
        {5, "0 kB"},            // 0.00488 rounds down
        {6, "0.01 kB"},         // 0.00585 rounds up
        {1034, "1.01 kB"},      // 1.009765...
        {1029, "1 kB"},         // 1.004882... rounds down
        {1126, "1.1 kB"},       // 1.099609 -> 1.10
        {1048576, "1024 kB"},   // no group separator
        {52428800, "51200 kB"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(DocInfo::SizeText(r.bytes, c), QLatin1String(r.text)) << r.bytes;
    // An exact half of a hundredth: 0.005 kB is 5.12 bytes; 1024 * 0.125 = 128 bytes is 0.125,
    // which rounds up to 0.13.
    EXPECT_EQ(DocInfo::SizeText(128, c), QStringLiteral("0.13 kB"));
    EXPECT_EQ(DocInfo::SizeText(1536, QLocale(QLocale::German)), QStringLiteral("1,5 kB"));
}

TEST(DocInfo, DownloadTimesRoundHalfToEvenAtEachStep)
{
    struct Row { qint64 bytes; int speed; const char *text; } rows[] = {
        {0, 14400, "0 Seconds"},
        {1, 14400, "0 Seconds"},              // 1 / 1800 rounds to 0
        {900, 14400, "0 Seconds"},            // 0.5 to the even 0
        {2700, 14400, "2 Seconds"},           // 1.5 to the even 2
        {1800, 14400, "1 Second"},
        {90000, 14400, "50 Seconds"},
        {59 * 1800, 14400, "59 Seconds"},
        {60 * 1800, 14400, "1 Minute"},
        {90 * 1800, 14400, "2 Minutes"},      // 1.5 minutes to the even 2
        {150 * 1800, 14400, "2 Minutes"},     // 2.5 minutes to the even 2
        {3569 * 1800, 14400, "59 Minutes"},
        {3570 * 1800, 14400, "1 Hour"},       // 59.5 minutes round to 60, then one hour
        {7200 * 1800, 14400, "2 Hours"},
        {7075, 56600, "1 Second"},            // 56600 / 8 = 7075 bytes per second
        {500000LL * 3600 * 30, 4000000, "30 Hours"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(DocInfo::DownloadTime(r.bytes, r.speed), QLatin1String(r.text))
            << r.bytes << " at " << r.speed;
}

TEST(DocInfo, SpeedListAndOutOfRangeIndex)
{
    EXPECT_EQ(DocInfo::SpeedEntries(),
              QStringList({"14400", "28800", "56600", "64000", "128000", "1500000", "1544000",
                           "4000000"}));
    EXPECT_EQ(DocInfo::SpeedAt(7), 4000000);
    EXPECT_EQ(DocInfo::SpeedAt(8), 14400);
    EXPECT_EQ(DocInfo::SpeedAt(-1), 14400);
}

TEST(DocInfo, MeasureCountsTheBytesTheDocumentSavesTo)
{
    using E = Document::Encoding;
    const QByteArray ascii = "<p>abc</p>\r\n";
    const QByteArray mixed = QStringLiteral("a\u00e9\u20ac\u2192\U0001F600").toUtf8();
    struct Row { const char *name; QByteArray text; E encoding; bool refs; qint64 bytes;
                 qint64 chars; } rows[] = {
        {"empty", {}, E::Utf8, false, 0, 0},
        {"ascii utf8", ascii, E::Utf8, false, 12, 12},
        {"ascii bom", ascii, E::Utf8Bom, false, 15, 12},
        {"ascii 1252", ascii, E::Windows1252, false, 12, 12},
        // a, e-acute, euro, arrow, emoji: 1 + 2 + 3 + 3 + 4 UTF-8 bytes, 5 characters
        {"mixed utf8", mixed, E::Utf8, false, 13, 5},
        // 1252 holds a, e-acute and the euro; the arrow and the emoji become references
        {"mixed 1252 refs", mixed, E::Windows1252, true, 3 + 7 + 9, 5},
        {"mixed 1252", mixed, E::Windows1252, false, 5, 5},
    };
    for (const Row &r : rows) {
        const DocInfo::Counts c = DocInfo::Measure(r.text, r.encoding, r.refs);
        EXPECT_EQ(c.bytes, r.bytes) << r.name;
        EXPECT_EQ(c.characters, r.chars) << r.name;
        if (r.encoding == E::Windows1252 && r.refs) {
            EXPECT_EQ(c.bytes, Document::toWindows1252WithCharRefs(QString::fromUtf8(r.text))
                                   .size()) << r.name;
        }
    }
}

TEST(DocInfo, LineBreaksCountAsSavingWritesThem)
{
    using L = DocInfo::LineEnds;
    // CR LF, LF, a lone CR, and CR LF split across nothing else: four breaks, 3 + 1 + 1 + 2
    // break bytes among 4 letters.
    const QByteArray text = "a\r\nb\nc\rd\r\n";
    struct Row { L ends; qint64 bytes; } rows[] = {
        {L::AsTyped, 10},
        {L::CRLF, 4 + 4 * 2},
        {L::LF, 4 + 4},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(DocInfo::Measure(text, Document::Encoding::Utf8, false, r.ends).bytes, r.bytes)
            << int(r.ends);
        EXPECT_EQ(DocInfo::Measure(text, Document::Encoding::Windows1252, false, r.ends).bytes,
                  r.bytes) << int(r.ends);
    }
    EXPECT_EQ(DocInfo::Measure("\r\r\n\n", Document::Encoding::Utf8, false, L::CRLF).bytes, 6);
    EXPECT_EQ(DocInfo::Measure("no breaks", Document::Encoding::Utf8, false, L::LF).bytes, 9);
}

TEST(DocInfo, TitleFromTheBytesMatchesTheTitleOfTheText)
{
    const char *pages[] = {
        "<html><head><TITLE> Caf\xc3\xa9 &amp; more </TITLE></head>",
        "<title>two\r\nlines</title>",
        "<title>unclosed",
        "no title here",
        "<titles>x</titles><title>real</title>",
        "<",
        "",
    };
    for (const char *page : pages)
        EXPECT_EQ(DocInfo::RawTitle(QByteArrayView(page)),
                  DocText::RawTitle(QString::fromUtf8(page))) << page;
    EXPECT_EQ(DocInfo::RawTitle(QByteArrayView("<TITLE> Caf\xc3\xa9 </TITLE>")),
              QStringLiteral("Caf\u00e9"));
}

} // namespace
