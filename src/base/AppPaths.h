// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder, the user's profile folder and the settings file, fixed once at start.
#pragma once

#include <QString>

class AppPaths {
public:
    // programDir: the folder holding config/, Templates/, help/ ... ; userName: the logon name
    // (names longer than 30 characters become "nouser"). Creates the profile folder.
    AppPaths(const QString &programDir, const QString &userName);

    // The program folder for an executable in exeDir: exeDir itself in the build tree (it holds
    // config/), else exeDir/../share/pennimore after installation.
    static QString programDirFor(const QString &exeDir);
    // The user's logon name.
    static QString logonName();
    // The name used for the profile folder: userName, or "nouser" past 30 characters.
    static QString profileUserName(const QString &userName);

    // All folders end with "/".
    QString programDir() const { return m_programDir; }
    QString profileDir() const { return m_profileDir; }
    QString iniFile() const { return m_iniFile; }          // <profile>/pmop.ini
    QString helpFilePath() const;                          // help/pennimore.html
    QString contextHelpPath() const;                       // help/pmctx.html
    // The per-user list file name (tooldef.ini, helpfiles.ini, wizard.ini, ffpaths.dat,
    // hotkeys.dat, macros.dat) in the profile folder.
    QString profileFile(const QString &name) const { return m_profileDir + name; }
    QString configFile(const QString &name) const { return m_programDir + "config/" + name; }

    // Non-empty when no profile folder could be created: the folder that failed (the caller
    // shows the message); profileDir() is then the program folder.
    QString failedProfileDir() const { return m_failedProfileDir; }

private:
    QString m_programDir;
    QString m_profileDir;
    QString m_iniFile;
    QString m_failedProfileDir;
};
