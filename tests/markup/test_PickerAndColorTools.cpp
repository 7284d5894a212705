// SPDX-License-Identifier: GPL-3.0-or-later
// Tag picker choices and settings, and the Color toolbar's logic.
#include "PrintQString.h"
#include "markup/ColorTools.h"
#include "markup/TagPicker.h"

#include "base/mINI.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A tag entry, "<" followed by the typed character in any case, wins over plain words. t finds
// <TD> at index 3 ahead of table at 0, and being the first such tag, it beats <TABLE> at 4.
// Without a tag entry, a plain word starting with the character counts, as xy and the two-word
// list show. No match gives -1.
TEST(TagPicker, TypeAheadPrefersATagStartingWithTheCharacter)
{
    const QStringList entries = {"table", "tt", "<b>", "<TD>", "<TABLE>", "xy"};
    EXPECT_EQ(TagPicker::TypeAheadIndex(entries, u't'), 3);
    EXPECT_EQ(TagPicker::TypeAheadIndex(entries, u'T'), 3);
    EXPECT_EQ(TagPicker::TypeAheadIndex(entries, u'x'), 5);
    EXPECT_EQ(TagPicker::TypeAheadIndex(entries, u'q'), -1);
    EXPECT_EQ(TagPicker::TypeAheadIndex({"table", "tt"}, u't'), 0);
}

TEST(TagPicker, ChoicesTipsAndKeys)
{
    // Choosing inserts only with an index of 0 or more and the second argument true; buttons 0 and
    // 1 have their own keys, and list 1 its own file.
    EXPECT_TRUE(TagPicker::InsertOnChoose(0, true));
    EXPECT_FALSE(TagPicker::InsertOnChoose(-1, true));
    EXPECT_FALSE(TagPicker::InsertOnChoose(3, false));
    EXPECT_EQ(TagPicker::ToolTipFor("<B>", 2000, 2200), "<B>");
    EXPECT_EQ(TagPicker::ToolTipFor("<B>", 1900, 2200), "");
    EXPECT_EQ(TagPicker::ButtonKey(0), "PasteTag");
    EXPECT_EQ(TagPicker::ButtonKey(1), "PasteBrace");
    EXPECT_EQ(TagPicker::ListFile(1), "braces.txt");
}

TEST(ColorTools, SliderTipsAndColourText)
{
    // Sliders 0, 1 and 2 are red, green and blue, and the tip shows the value on the slider's full
    // colour: white text on red, black on green.
    const auto red = ColorTools::SliderTipFor(0, 200);
    EXPECT_EQ(red.text, "Red: 200");
    EXPECT_EQ(red.textColor, (mMain::RGB{255, 255, 255}));
    EXPECT_EQ(red.backColor, (mMain::RGB{255, 0, 0}));
    const auto green = ColorTools::SliderTipFor(1, 7);
    EXPECT_EQ(green.text, "Green: 7");
    EXPECT_EQ(green.textColor, (mMain::RGB{0, 0, 0}));
    EXPECT_EQ(ColorTools::SliderTipFor(2, 0).backColor, (mMain::RGB{0, 0, 255}));
    // Two upper-case hex digits per channel after #, so 12 gives 0C.
    EXPECT_EQ(ColorTools::ColorTextOf(255, 255, 255), "#FFFFFF");
    EXPECT_EQ(ColorTools::ColorTextOf(0, 12, 255), "#000CFF");
}

TEST(ColorTools, PaletteFileIsHiddenWhenEmptyOrMissing)
{
    // The palette falls back to config/pal.bmp under the program folder once that file exists. An
    // empty value written to the ini hides it even then, and another existing path written there
    // takes its place.
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    const QString program = dir.filePath("prog");
    EXPECT_EQ(ColorTools::PaletteFile(ini, program), "");
    TestEnv::writeAll(program + "/config/pal.bmp", "BM");
    EXPECT_EQ(ColorTools::PaletteFile(ini, program), program + "/config/pal.bmp");
    ColorTools::WritePaletteFile(ini, "");
    EXPECT_EQ(ColorTools::PaletteFile(ini, program), "");
    const QString other = dir.filePath("other.bmp");
    TestEnv::writeAll(other, "BM");
    ColorTools::WritePaletteFile(ini, other);
    EXPECT_EQ(ColorTools::PaletteFile(ini, program), other);
}
