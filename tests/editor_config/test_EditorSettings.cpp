// SPDX-License-Identifier: GPL-3.0-or-later
// The section "Editor": defaults of a fresh profile, conversions and writing back.
#include "base/mError.h"
#include "base/mINI.h"
#include "editor_config/EditorSettings.h"
#include "base/SettingText.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mCodeMax;

// A profile file that does not exist yet must read as the default-constructed EditorSettings; the
// closing equality ties every field, including those not listed here, to those defaults.
TEST(EditorSettings, FreshProfileGivesDefaults)
{
    QTemporaryDir dir;
    const EditorSettings s = readEditorSettings(dir.filePath("pmop.ini"));
    EXPECT_EQ(s.fontName, "Courier New");
    EXPECT_EQ(s.fontSize, 10.0f);
    EXPECT_EQ(s.tabWidth, 2);
    EXPECT_TRUE(s.expandTab);
    EXPECT_TRUE(s.lineNumb);
    EXPECT_EQ(s.lineNumbStart, 1);
    EXPECT_TRUE(s.highlight);
    EXPECT_EQ(s.undoLimit, -1);
    // Colour and font-style slots are optional: no value means the item was never set, which is
    // distinct from a stored colour such as black (zero).
    for (const auto &c : s.colors) EXPECT_FALSE(c.has_value());
    for (const auto &f : s.fontStyles) EXPECT_FALSE(f.has_value());
    EXPECT_EQ(s, EditorSettings{});
}

// The round trip writes every field and then reads the file back; equality with the written
// settings shows that each field survives being turned into text.
TEST(EditorSettings, WrittenSettingsReadBackUnchanged)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    EditorSettings s;
    s.fontName = "DejaVu Sans Mono";
    s.fontSize = 11.5f;
    s.tabWidth = 4;
    s.expandTab = false;
    s.lineNumbStart = 0;
    s.undoLimit = 250;
    s.smoothScroll = true;
    // 0x0000FF is 255 in decimal, the text the file is expected to hold for this key.
    s.colors[ColForeKeyw] = 0x0000FF;          // red
    s.colors[ColWindow] = 0;                   // black
    s.colors[ColBackHighlLine] = 0x00FFEEDD;
    s.fontStyles[FntStyleComment] = StyleItalic;
    writeEditorSettings(ini, s);
    // Booleans go to the file as "0" for false and "-1" for true: ExpandTab was cleared, while
    // Highlight kept its default of true.
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "ExpandTab", "?"), "0");
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "Highlight", "?"), "-1");
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "ColForeKeyw", "?"), "255");
    // A colour slot without a value is still written, as an empty string; otherwise the lookup
    // would return the fallback "?".
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "ColForeText", "?"), "");
    EXPECT_EQ(readEditorSettings(ini), s);
}

// An empty colour key leaves the slot unset. "0" is a real colour value, and a negative number is
// read back unchanged.
TEST(EditorSettings, EmptyColourKeyLeavesColourAndZeroIsBlack)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    mINI::WriteINI(ini, "Editor", "ColForeComment", "");
    mINI::WriteINI(ini, "Editor", "ColForeString", "0");
    mINI::WriteINI(ini, "Editor", "ColBackText", "-16777216");
    const EditorSettings s = readEditorSettings(ini);
    EXPECT_FALSE(s.colors[ColForeComment].has_value());
    EXPECT_EQ(s.colors[ColForeString], 0);
    EXPECT_EQ(s.colors[ColBackText], -16777216);
}

// Single-key readers throw PmError on text where a number is expected, while a word such as "True"
// for a boolean key is accepted.
TEST(EditorSettings, TextWhereNumberIsExpectedIsAnError)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    mINI::WriteINI(ini, "Editor", "TabWidth", "wide");
    mINI::WriteINI(ini, "Editor", "ColForeKeyw", "red");
    mINI::WriteINI(ini, "Editor", "LineNumb", "True");
    EditorSettings s;
    EXPECT_THROW(readBehaviour(ini, 3, s), mError::PmError);
    int keyw = -1;
    // The look index of ColForeKeyw is searched for, not written out, so the test does not depend
    // on where that key sits in the look order.
    for (int i = 0; i < LookKeyCount; ++i)
        if (!lookKey(i).isFontStyle && lookKey(i).item == ColForeKeyw) keyw = i;
    EXPECT_THROW(readLook(ini, keyw, s), mError::PmError);
    // The flag is cleared first, so reading "True" at index 6 can only pass by setting it.
    s.lineNumb = false;
    readBehaviour(ini, 6, s);
    EXPECT_TRUE(s.lineNumb);
    // The whole-section reader keeps the default for a bad value.
    EXPECT_EQ(readEditorSettings(ini).tabWidth, 2);
}

// The set sizes must equal the item counts, so the look order contains as many distinct colour and
// font-style items as exist.
TEST(EditorSettings, LookOrderCoversEveryItemOnceBookmarkFirstWindowLast)
{
    QSet<int> colours, styles;
    for (int i = 0; i < LookKeyCount; ++i)
        (lookKey(i).isFontStyle ? styles : colours).insert(lookKey(i).item);
    EXPECT_EQ(colours.size(), int(ColorItemCount));
    EXPECT_EQ(styles.size(), int(FontStyleItemCount));
    EXPECT_EQ(lookKey(0).item, ColBackBook);
    EXPECT_EQ(lookKey(1).item, ColForeBook);
    EXPECT_EQ(lookKey(2).item, ColBackComment);
    // Index 4 is a font style, so styles are interleaved with colours rather than all coming after
    // them.
    EXPECT_TRUE(lookKey(4).isFontStyle);
    EXPECT_EQ(lookKey(LookKeyCount - 1).item, ColWindow);
}

TEST(SettingText, ClassicConversions)
{
    struct Row {
        const char *name;
        const char *text;
        std::optional<qint32> whole;
        std::optional<bool> truth;
    };
    // Halves round to even (2.5 to 2, 3.5 to 4), and the "&H" prefix is case-insensitive. A value
    // too big for qint32 has no whole number but is still true. Words give a truth but no number,
    // and text or empty input gives neither.
    const Row rows[] = {
        {"minus one", "-1", -1, true},
        {"zero", "0", 0, false},
        {"blanks", "  12 ", 12, true},
        {"half to even down", "2.5", 2, true},
        {"half to even up", "3.5", 4, true},
        {"hex system colour", "&H8000000F", qint32(0x8000000F), true},
        {"lower-case hex", "&hff", 255, true},
        {"true word", "TRUE", std::nullopt, true},
        {"false word", "false", std::nullopt, false},
        {"text", "abc", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt, std::nullopt},
        {"too big", "4294967296", std::nullopt, true},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(SettingText::toWhole(r.text), r.whole) << r.name;
        EXPECT_EQ(SettingText::toTruth(r.text), r.truth) << r.name;
    }
    EXPECT_EQ(SettingText::toSingle("10.5"), 10.5f);
    // Whole values are written without a decimal point, so 10.0 becomes "10".
    EXPECT_EQ(SettingText::fromSingle(10.5f), "10.5");
    EXPECT_EQ(SettingText::fromSingle(10.0f), "10");
}

// Modes 0 to 6 give a language and check their own item. Mode 7 and any mode out of range (8, -1)
// give no language and check item 7, the last of eight captions, "None".
TEST(EditorSettings, ColorSchemeModes)
{
    struct Row {
        int mode;
        const char *language;
        int checked;
    };
    const Row rows[] = {{0, "HTML", 0}, {3, "Basic", 3}, {4, "C/C++", 4}, {6, "SQL", 6},
                        {7, "", 7},     {8, "", 7},      {-1, "", 7}};
    for (const Row &r : rows) {
        EXPECT_EQ(languageForMode(r.mode), r.language) << r.mode;
        EXPECT_EQ(colorSchemeItem(r.mode), r.checked) << r.mode;
    }
    EXPECT_EQ(colorSchemeCaptions().size(), 8);
    EXPECT_EQ(colorSchemeCaptions().at(7), "None");
}
