// SPDX-License-Identifier: GPL-3.0-or-later
// Profile folder and settings file of the start-up sequence.
#include "base/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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

// An installed program (under a prefix's share/pennimore, or in a folder its user can't
// write) keeps everything of the user's in the configuration folder, even when run as root.
TEST(AppPaths, AnInstalledProgramKeepsTheUsersFilesUnderXdgConfigHome)
{
    QTemporaryDir dir;
    // The tests run with Qt's test folders: $XDG_CONFIG_HOME is ~/.qttest/config here.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString program = dir.filePath(QStringLiteral("usr/share/pennimore"));
    QDir().mkpath(program + QStringLiteral("/config"));

    const AppPaths installed(program, QStringLiteral("root"));
    EXPECT_TRUE(installed.installed());
    EXPECT_EQ(installed.profileDir(), config + QStringLiteral("/pennimore/"));
    EXPECT_EQ(installed.userDataDir(), installed.profileDir());
    EXPECT_TRUE(QFileInfo(installed.profileDir()).isDir());
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("/profiles")));

    // A build tree keeps its profiles folder and its own place for the logs.
    const QString tree = dir.filePath(QStringLiteral("build/bin"));
    QDir().mkpath(tree + QStringLiteral("/config"));
    const AppPaths built(tree, QStringLiteral("root"));
    EXPECT_FALSE(built.installed());
    EXPECT_EQ(built.profileDir(), tree + QStringLiteral("/profiles/root/"));
    EXPECT_EQ(built.userDataDir(), tree + QStringLiteral("/"));
}
