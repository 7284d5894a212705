// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a program folder of its own, started as a child process with a scratch
// runtime folder and home, so that no test meets a user's window, profile or socket.
#pragma once

#include "base/AppPaths.h"
#include "base/mINI.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <unistd.h>

#include <memory>
#include <vector>

class ProgramCopy {
public:
    ProgramCopy()
    {
        // The executable finds its program folder beside itself: a hard link is enough.
        const QString from = TestEnv::programDir();
        const QString exe = m_root.filePath("prog/pennimore");
        QDir().mkpath(m_root.filePath("prog"));
        if (::link(QFile::encodeName(from + "/pennimore").constData(),
                   QFile::encodeName(exe).constData())
            != 0)
            QFile::copy(from + "/pennimore", exe);
        for (const char *sub : {"config", "Templates", "help", "Scripts"})
            copyTree(from + "/" + sub, m_root.filePath("prog/") + sub);
        QDir().mkpath(runtimeDir());
        QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner
                                                | QFile::ExeOwner);
        QDir().mkpath(m_root.filePath("home"));
        QDir().mkpath(workDir());
    }

    QString exe() const { return m_root.filePath("prog/pennimore"); }
    QString runtimeDir() const { return m_root.filePath("run"); }
    QString socketPath() const
    {
        // The offscreen starts of environment().
        return runtimeDir() + "/pennimore-" + QString::number(getuid()) + "-offscreen.socket";
    }
    // The current folder of every start; files are made here.
    QString workDir() const { return m_root.filePath("work"); }
    QString file(const QString &name, const QByteArray &bytes = "<p>x</p>\n") const
    {
        const QString path = workDir() + '/' + name;
        TestEnv::writeAll(path, bytes);
        return path;
    }
    QString profileDir() const
    {
        return AppPaths(m_root.filePath("prog/"), AppPaths::logonName()).profileDir();
    }
    QString iniFile() const { return profileDir() + "pmop.ini"; }
    QString recent0() const { return mINI::GetINIString(iniFile(), "Recent", "0", ""); }

    // An environment without a display: offscreen. With display set, that X display.
    QProcessEnvironment environment(const QString &display = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtimeDir());
        env.insert("HOME", m_root.filePath("home"));
        env.insert("XDG_CONFIG_HOME", m_root.filePath("home/.config"));
        env.remove("WAYLAND_DISPLAY");
        if (display.isEmpty()) {
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.remove("DISPLAY");
        } else {
            env.remove("QT_QPA_PLATFORM");
            env.insert("DISPLAY", display);
        }
        return env;
    }

    // Starts the program; the process is killed at the end of the test.
    QProcess *start(const QStringList &arguments, const QString &display = QString())
    {
        return start(arguments, environment(display));
    }
    QProcess *start(const QStringList &arguments, const QProcessEnvironment &env)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(exe());
        process->setArguments(arguments);
        process->setWorkingDirectory(workDir());
        process->setProcessEnvironment(env);
        process->start();
        process->waitForStarted();
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    ~ProgramCopy()
    {
        for (auto &p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        }
    }

private:
    static void copyTree(const QString &from, const QString &to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = to + source.mid(from.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(source, target);
        }
    }

    QTemporaryDir m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
