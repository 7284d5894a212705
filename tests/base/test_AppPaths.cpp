// SPDX-License-Identifier: GPL-3.0-or-later
// Profile folder and settings file of the start-up sequence.
#include "base/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AppPaths, ProfileUserNameKeepsThirtyCharactersAndReplacesLonger)
{
    const QString thirty(30, QLatin1Char('a'));
    EXPECT_EQ(AppPaths::profileUserName(thirty), thirty);
    EXPECT_EQ(AppPaths::profileUserName(thirty + 'b'), QStringLiteral("nouser"));
}

TEST(AppPaths, ProfileFolderIsCreatedInsideProgramFolder)
{
    QTemporaryDir dir;
    const AppPaths paths(dir.path(), QString(31, QLatin1Char('x')));
    EXPECT_EQ(paths.profileDir(), dir.path() + "/profiles/nouser/");
    EXPECT_TRUE(QFileInfo(paths.profileDir()).isDir());
    EXPECT_EQ(paths.iniFile(), paths.profileDir() + "pmop.ini");
    EXPECT_TRUE(paths.failedProfileDir().isEmpty());
}

TEST(AppPaths, ProgramFolderIsBesideExecutableOrInShare)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("bin/config");
    QDir(dir.path()).mkpath("usr/bin");
    EXPECT_EQ(AppPaths::programDirFor(dir.path() + "/bin"), dir.path() + "/bin/");
    EXPECT_EQ(AppPaths::programDirFor(dir.path() + "/usr/bin"),
              dir.path() + "/usr/share/pennimore/");
}
