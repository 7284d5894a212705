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

    // True for an installed program: its folder is the share/pennimore folder of an install
    // prefix, or one its user can't write to. Everything of the user's then lives in
    // $XDG_CONFIG_HOME/pennimore/, whoever runs it, and nothing is written into the program
    // folder. A program run from its build tree keeps its profiles/ folder.
    bool installed() const { return m_installed; }
    // The folder the default places of the user's own files (the work log, the local web
    // server's log) are taken from: the profile folder when installed, else the program folder.
    QString userDataDir() const { return m_installed ? m_profileDir : m_programDir; }

    // Non-empty when no profile folder could be created: the folder that failed (the caller
    // shows the message); profileDir() is then the program folder.
    QString failedProfileDir() const { return m_failedProfileDir; }

private:
    QString m_programDir;
    QString m_profileDir;
    QString m_iniFile;
    QString m_failedProfileDir;
    bool m_installed = false;
};
