// SPDX-License-Identifier: GPL-3.0-or-later
// The settings schema and the small shared rules: truth values, twips, colour numbers, the
// error message text.
#include "base/mINI.h"
#include "base/ErrorText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingText.h"
#include "base/SettingsGroup.h"
#include "base/SystemColor.h"
#include "base/Twips.h"
#include "support/TestEnv.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Joins section and key with '/'; serves both as the duplicate check key and as the label in
// failure messages.
QString id(const SettingKey &k) { return k.sectionName() + u'/' + k.keyName(); }

// Keys are compared case-folded, because section and key lookup in the settings file ignores case.
TEST(SettingKeys, EachKeyDeclaredOnce)
{
    QSet<QString> seen;
    for (const SettingKey &k : Key::all()) {
        const QString folded = id(k).toCaseFolded();
        EXPECT_FALSE(seen.contains(folded)) << qPrintable(id(k));
        seen.insert(folded);
    }
}

// Every key reads its default from an empty file, and a value written through its type reads
// back as that value.
TEST(SettingKeys, DefaultsAndTypesRoundTrip)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pmop.ini");
    const QString programDir = QStringLiteral("/opt/pm/");
    for (const SettingKey &k : Key::all()) {
        const QString name = id(k);
        const QString def = k.defaultText();
        // Reads and writes get the same extra argument 3, so each round trip stays on one entry.
        EXPECT_EQ(Setting::text(file, k, 3), def) << qPrintable(name);
        switch (k.type) {
        case SettingType::Check:
        case SettingType::Switch: {
            const bool d = Setting::flag(file, k, 3);
            ASSERT_TRUE(SettingText::toTruth(def).has_value()) << qPrintable(name);
            EXPECT_EQ(d, *SettingText::toTruth(def)) << qPrintable(name);
            ASSERT_TRUE(Setting::writeFlag(file, k, !d, 3));
            EXPECT_EQ(Setting::flag(file, k, 3), !d) << qPrintable(name);
            // A true flag is stored as -1 for Switch keys and as 1 for Check keys; false is 0 for
            // both.
            EXPECT_EQ(Setting::text(file, k, 3),
                      !d ? (k.type == SettingType::Switch ? "-1" : "1") : "0");
            break;
        }
        case SettingType::Int:
            // Compared with toWhole of the default text, so the two agree even when the default is
            // not a number.
            EXPECT_EQ(Setting::maybeNumber(file, k, 3), SettingText::toWhole(def))
                << qPrintable(name);
            ASSERT_TRUE(Setting::writeNumber(file, k, 4321, 3));
            EXPECT_EQ(Setting::number(file, k, 3), 4321) << qPrintable(name);
            break;
        case SettingType::Color:
            EXPECT_EQ(Setting::color(file, k), SystemColor::parse(def).value())
                << qPrintable(name);
            // A number with the high bit set must round-trip through color unchanged.
            ASSERT_TRUE(Setting::writeNumber(file, k, qint32(0x80000008)));
            EXPECT_EQ(Setting::color(file, k), qint32(0x80000008)) << qPrintable(name);
            break;
        case SettingType::Path:
            // A path default is taken relative to the program folder, while a written absolute
            // path comes back as it is.
            EXPECT_EQ(Setting::path(file, k, programDir), programDir + def) << qPrintable(name);
            ASSERT_TRUE(Setting::write(file, k, QStringLiteral("/srv/x")));
            EXPECT_EQ(Setting::path(file, k, programDir), "/srv/x") << qPrintable(name);
            break;
        case SettingType::Text:
            ASSERT_TRUE(Setting::write(file, k, QStringLiteral("some text"), 3));
            EXPECT_EQ(Setting::text(file, k, 3), "some text") << qPrintable(name);
            break;
        }
    }
}

// Values that cannot be read fall back to the key's default: MaxRecent=many reads 19, and
// CboLines=-3 read through positive gives 20. "blue" gives 0, while the "&H...&" hex value is
// parsed.
TEST(SettingKeys, UnreadableValuesReadAsTheDefault)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pmop.ini");
    TestEnv::writeAll(file, "[Allg]\nOffline=yes\nMaxRecent=many\n[Editor]\n"
                            "RulerForeColor=blue\nRulerBackColor=&H00FF00&\n"
                            "[Settings]\nCboLines=-3\n");
    EXPECT_TRUE(Setting::flag(file, Key::AllgOffline));
    EXPECT_EQ(Setting::number(file, Key::AllgMaxRecent), 19);
    EXPECT_EQ(Setting::color(file, Key::EditorRulerForeColor), 0);
    EXPECT_EQ(Setting::color(file, Key::EditorRulerBackColor), 0x00FF00);
    EXPECT_EQ(Setting::positive(file, Key::SettingsCboLines), 20);
    EXPECT_FALSE(Setting::maybeNumber(file, Key::WindowsFindLeft));
    // withDefault yields the key with another default, so the same missing entry reads true here
    // and false with the declared default.
    EXPECT_TRUE(Setting::flag(file, Key::LogDocFolder.withDefault("1")));
    EXPECT_FALSE(Setting::flag(file, Key::LogDocFolder));
}

// Nothing touches the file until commit. Then the sections come out in the order they were first
// set, each after a blank line except the first, with LF endings.
TEST(SettingsGroup, WritesWhatWasSetInOneGo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pmop.ini");
    SettingsGroup group(file);
    group.setFlag(Key::ToolBarVisible, false, "Main");
    group.setNumber(Key::WindowsMainLeft, 15);
    group.set(Key::RecentFile, "/a.htm", 0);
    group.setFlag(Key::EditorNewLine, true);
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(group.commit());
    EXPECT_EQ(TestEnv::readAll(file), "[ToolBar]\nMain=0\n\n[Windows]\nMainLeft=15\n\n"
                                      "[Recent]\n0=/a.htm\n\n[Editor]\nNewLine=1\n");
}

// Any number, "&H" hex, or True/False in any case is accepted, with nonzero meaning true; empty or
// other text gives no value.
TEST(SettingText, TruthValues)
{
    const struct {
        const char *text;
        std::optional<bool> truth;
    } rows[] = {
        {"-1", true},  {"1", true},      {" 2 ", true},   {"0", false},    {"0.0", false},
        {"1.5", true}, {"0.5", true},    {"&H1", true},   {"&H0", false},  {"True", true},
        {"false", false}, {"", std::nullopt}, {"yes", std::nullopt}, {"1x", std::nullopt},
    };
    for (const auto &r : rows)
        EXPECT_EQ(SettingText::toTruth(QString::fromLatin1(r.text)), r.truth) << r.text;
}

// Pixels are twips / 1440 * dpi, rounded half away from zero. 1000 twips at 96 dpi are 66.67,
// giving 67, and -8 twips give -0.53, giving -1. A dpi of 0 uses 15 twips per pixel, so 150 twips
// are 10 pixels.
TEST(Twips, ConvertBothWaysRoundingHalfAwayFromZero)
{
    const struct {
        double twips, dpi;
        int pixels;
    } toPixels[] = {{1440, 96, 96}, {4455, 96, 297}, {1000, 96, 67}, {7, 96, 0},
                    {8, 96, 1},     {-8, 96, -1},    {1440, 120, 120}, {150, 0, 10}};
    for (const auto &r : toPixels)
        EXPECT_EQ(Twips::toPixels(r.twips, r.dpi), r.pixels) << r.twips << " at " << r.dpi;
    const struct {
        double pixels, dpi;
        int twips;
    } fromPixels[] = {{96, 96, 1440}, {297, 96, 4455}, {1, 144, 10}, {1, 0, 15}, {-1, 96, -15}};
    for (const auto &r : fromPixels)
        EXPECT_EQ(Twips::fromPixels(r.pixels, r.dpi), r.twips) << r.pixels << " at " << r.dpi;
}

// parse reads "&H" hex with an optional trailing '&' as well as decimal text. Decimal up to 2^32 -
// 1 folds into the signed 32-bit range, so 2147483672 gives 0x80000018, while 4294967296 does not
// fit and gives no value. Only high-bit numbers get a role.
TEST(SystemColor, NumbersAndRoles)
{
    using R = SystemColor::Role;
    const struct {
        const char *text;
        std::optional<qint32> number;
        std::optional<R> role;
    } rows[] = {
        {"&H8000000F", qint32(0x8000000F), R::Button},
        {"&H80000008&", qint32(0x80000008), R::Text},
        {"-2147483643", qint32(0x80000005), R::Base},
        {"2147483672", qint32(0x80000018), R::ToolTipBase},
        {"&H80000017", qint32(0x80000017), R::ToolTipText},
        {"&H80000063", qint32(0x80000063), R::Button},
        {"255", 255, std::nullopt},
        {"4294967296", std::nullopt, std::nullopt},
        {"red", std::nullopt, std::nullopt},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(SystemColor::parse(r.text), r.number) << r.text;
        if (r.number) {
            EXPECT_EQ(SystemColor::roleOf(*r.number), r.role) << r.text;
        }
    }
    // Red comes from the lowest byte: 0x123456 splits into red 0x56, green 0x34 and blue 0x12, and
    // numberOf puts them back together.
    EXPECT_EQ(SystemColor::rgbOf(0x123456), (SystemColor::Rgb{0x56, 0x34, 0x12}));
    EXPECT_EQ(SystemColor::numberOf({0x56, 0x34, 0x12}), 0x123456);
}

// With a number, the message is the headline, an empty line, then indented number and description
// lines; without one, the empty line and the number line are left out. fileHeadline quotes the
// file name and adds " because of...".
TEST(ErrorText, MessageLines)
{
    EXPECT_EQ(ErrorText::message(ErrorText::fileHeadline("Can't create file", "/a b.htm"),
                                 "Disk full", 28),
              "Can't create file '/a b.htm' because of...\r\n\r\n"
              "    Errornumber: 28\r\n    Errordescription: Disk full");
    EXPECT_EQ(ErrorText::message("Can't insert this file.", "File not found"),
              "Can't insert this file.\r\n    Errordescription: File not found");
}

} // namespace
