// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder, the user's profile folder and the settings file, fixed once at start.
#include "base/AppPaths.h"

#include "base/mDateien.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace {

bool makeFolder(const QString &dir)
{
    return QFileInfo(dir).isDir() || QDir().mkpath(dir);
}

} // namespace

AppPaths::AppPaths(const QString &programDir, const QString &userName)
    : m_programDir(mDateien::AddBackslash(QDir::cleanPath(QFileInfo(programDir).absoluteFilePath())))
{
    // The profile folder lives in the program folder of a build tree; an installed program
    // (a read-only folder, or one under an install prefix, which even root must leave as
    // the package put it) keeps it in the user's configuration folder.
    // A folder that does not exist yet is a build tree's (or a test's) to make.
    const QFileInfo program(m_programDir);
    m_installed = m_programDir.endsWith(QStringLiteral("/share/pennimore/"))
                  || (program.exists() && !program.isWritable());
    const QString wanted = m_programDir + "profiles/" + profileUserName(userName) + '/';
    if (!m_installed && makeFolder(wanted)) {
        m_profileDir = wanted;
    } else {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString xdg = config.isEmpty() ? QString() : mDateien::AddBackslash(config) + "pennimore/";
        if (!xdg.isEmpty() && makeFolder(xdg)) {
            m_profileDir = xdg;
        } else {
            m_failedProfileDir = wanted;
            m_profileDir = m_programDir;
        }
    }
    m_iniFile = m_profileDir + "pmop.ini";
}

QString AppPaths::programDirFor(const QString &exeDir)
{
    const QString dir = mDateien::AddBackslash(QDir::cleanPath(exeDir));
    if (QFileInfo(dir + "config").isDir()) return dir;
    return mDateien::AddBackslash(QDir::cleanPath(dir + "../share/pennimore"));
}

QString AppPaths::logonName()
{
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    const QString env = qEnvironmentVariable("USER");
    return env.isEmpty() ? QStringLiteral("nouser") : env;
}

QString AppPaths::profileUserName(const QString &userName)
{
    return userName.size() > 30 ? QStringLiteral("nouser") : userName;
}

QString AppPaths::helpFilePath() const { return m_programDir + "help/pennimore.html"; }

QString AppPaths::contextHelpPath() const { return m_programDir + "help/pmctx.html"; }
