// SPDX-License-Identifier: GPL-3.0-or-later
// A new profile starts with lower-case tags; an existing settings file keeps its values.
#include "editing/NewProfile.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/mINI.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(NewProfile, SeedsOnlyASettingsFileThatDoesNotExist)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath("new/pmop.ini");
    QDir().mkpath(dir.filePath("new"));
    EXPECT_TRUE(NewProfile::seed(fresh));
    EXPECT_TRUE(Setting::flag(fresh, Key::EditorTagLCase));
    EXPECT_FALSE(NewProfile::seed(fresh));

    // An old file without the key reads the old default; one that says 0 keeps saying it.
    const QString old = dir.filePath("old.ini");
    mINI::WriteINI(old, "Allg", "MaxRecent", "9");
    EXPECT_FALSE(NewProfile::seed(old));
    EXPECT_FALSE(Setting::flag(old, Key::EditorTagLCase));
    mINI::WriteINI(old, "Editor", "TagLCase", "0");
    NewProfile::seed(old);
    EXPECT_EQ(mINI::GetINIString(old, "Editor", "TagLCase", ""), "0");
}
