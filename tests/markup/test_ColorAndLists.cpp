// SPDX-License-Identifier: GPL-3.0-or-later
// Colour texts and list files.
#include "PrintQString.h"
#include "markup/ListFile.h"
#include "markup/mColor.h"

#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using mMain::RGB;

// Red is the low byte. 255 alone gives #FF0000, and ColorValue(0, 12, 255) gives #000CFF, so
// ColorValue takes red, green and blue in that order. From 0x80000005 only the low three bytes are
// written, so the result is #050000.
TEST(ColorText, RGB2HexWritesTwoUpperCaseDigitsPerPart)
{
    EXPECT_EQ(mMain::RGB2Hex(mMain::ColorValue(0, 12, 255)), "#000CFF");
    EXPECT_EQ(mMain::RGB2Hex(mMain::ColorValue(255, 255, 255)), "#FFFFFF");
    EXPECT_EQ(mMain::RGB2Hex(255), "#FF0000");
    // Only the low three bytes count (system colour values have the high bit set).
    EXPECT_EQ(mMain::RGB2Hex(static_cast<std::int32_t>(0x80000005u)), "#050000");
}

// Each two-digit part is read on its own. A bad pair such as "ZZ" gives 0 for that part only. A
// short text such as "#F" gives red 15 with the rest 0. Blue takes every digit after the fourth,
// so "#0000012" gives blue 0x012 = 18.
TEST(ColorText, Hex2RGBReadsPartsAndTreatsBadTextAsZero)
{
    struct Row { const char *name; QString text; RGB expected; };
    const Row rows[] = {
        {"empty", "", {0, 0, 0}},
        {"orange", "#FF8000", {255, 128, 0}},
        {"lower case", "#ff8000", {255, 128, 0}},
        {"bad red", "#ZZ8000", {0, 128, 0}},
        {"short", "#F", {15, 0, 0}},
        {"blue takes the rest", "#0000012", {0, 0, 0x012}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(mMain::Hex2RGB(r.text), r.expected) << r.name;
    // HexToColor packs red plus 256 times green, the same layout RGB2Hex reads, so a text survives
    // the round trip unchanged.
    EXPECT_EQ(mMain::HexToColor("#FF8000"), 255 + 256 * 128);
    EXPECT_EQ(mMain::RGB2Hex(mMain::HexToColor("#12AB9C")), "#12AB9C");
}

// CR LF and lone LF both end a line, and the last line counts without a break. Lines starting with
// "//" and lines that are empty or only blanks are dropped. Kept entries keep their leading and
// trailing blanks.
TEST(ListFile, SkipsCommentsAndBlankLinesKeepsEntriesUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lang.txt");
    TestEnv::writeAll(path, "// languages\r\n\r\n   \r\nen\r\n de\r\nfr  \n//x\nit");
    const mMain::ListFileContent list = mMain::ReadListFile(path);
    EXPECT_TRUE(list.found);
    EXPECT_EQ(list.entries, QStringList({"en", " de", "fr  ", "it"}));
}

// These bytes are not valid UTF-8, so the file is read as Windows-1252, which gives the expected
// "Käse" and "€uro".
TEST(ListFile, ReadsWindows1252WhenNotUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("metan.txt");
    TestEnv::writeAll(path, "K\xE4se\n\x80uro\n");
    EXPECT_EQ(mMain::ReadListFile(path).entries, QStringList({u"Käse"_qs, u"€uro"_qs}));
}

// A missing file gives found false, no entries and a message naming the path. ReadSnippetFile
// gives a one-entry list with its own message instead of an empty list.
TEST(ListFile, MissingFileGivesMessageAndNoEntries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("type.txt");
    const mMain::ListFileContent list = mMain::ReadListFile(path);
    EXPECT_FALSE(list.found);
    EXPECT_TRUE(list.entries.isEmpty());
    EXPECT_EQ(list.message, "File '" + path + "' not found.");
    EXPECT_EQ(mMain::ReadSnippetFile(path), QStringList({"File not Found"}));
    // A folder of that name is no list file either.
    QDir(dir.path()).mkdir("type.txt");
    // A folder at the path counts as not found, the same as no file.
    EXPECT_FALSE(mMain::ReadListFile(path).found);
}
