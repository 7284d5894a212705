// SPDX-License-Identifier: GPL-3.0-or-later
// StdShell: runs one console program at a time and reports its output as signals.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>

// One instance runs one program at a time. Standard output and standard error are read every
// 50 ms (so a flood of output arrives in a few large pieces instead of thousands of small ones)
// and decoded as UTF-8 by one decoder per channel, so a character split between two reads
// stays whole. The command line is split into arguments and never handed to a shell. The
// program runs in a process group of its own; stopping it ends the whole group, and so does
// destroying the instance. Every process it starts inherits a mark in its environment, so
// those that left the group (a job started with setsid, a daemon) are found by the mark and
// ended when the program ends: no grandchild is left behind.
class StdShell : public QObject {
    Q_OBJECT
public:
    // Error numbers of the runner itself; failures to start carry the system's errno.
    static constexpr int ErrProcessRunning = static_cast<int>(0x80040001u);
    static constexpr int ErrNoProcess = static_cast<int>(0x80040002u);
    static constexpr int PollMilliseconds = 50;

    explicit StdShell(QObject *parent = nullptr);
    ~StdShell() override;

    // Splits the command line with splitCommand and starts it; true when the process runs.
    bool Execute(const QString &CommandString);
    // Starts an already split command: program and one string per argument.
    bool Execute(const QString &program, const QStringList &arguments);

    // Queues text for the program's standard input; written at the next poll.
    void WriteConsole(const QString &CommandString);
    // Ends the running program and its process group; ExitCode becomes 0.
    bool Terminate(int &ExitCode);

    // Splits a command line into words as a POSIX shell does, without expanding anything:
    // blanks separate words, '...' is literal, "..." keeps blanks and takes \" \\ \$ \`
    // escapes, a backslash outside quotes takes the next character literally. An empty quoted
    // word stays an (empty) argument.
    static QStringList splitCommand(const QString &commandLine);

    bool isRunning() const { return m_process != nullptr; }
    QString command() const { return m_command; }

    // Settings for the next Execute.
    void setWorkingDirectory(const QString &dir) { m_workingDirectory = dir; }
    // By default the program's standard input ends right after what was queued before the
    // start, so a program that reads its input does not wait for ever. With keepInputOpen,
    // WriteConsole feeds it until CloseInput.
    void setKeepInputOpen(bool keep) { m_keepInputOpen = keep; }
    // With a descriptor (>= 0), the next programs write their standard output to it instead
    // of to ConsoleOutput: a reader of its own takes a flood of output off this thread. The
    // descriptor stays the caller's; -1 goes back to ConsoleOutput.
    void setStandardOutputFd(int fd) { m_outputFd = fd; }
    void CloseInput();

signals:
    void ConsoleOutput(const QString &Output);
    void ConsoleError(const QString &Output);
    void ProcessComplete(int ExitCode);
    void Error(int ErrorNumber, const QString &ErrorMessage);

private:
    void poll();
    void readChannels();
    void writeInput();
    void finish(int exitCode, QProcess::ExitStatus status);
    void killGroup();
    void endMarked();
    void reportStartFailure(const QString &program);

    QProcess *m_process = nullptr;
    QTimer m_timer;
    QString m_command;
    QString m_workingDirectory;
    QString m_inputQueue;
    bool m_keepInputOpen = false;
    int m_outputFd = -1;
    bool m_inputClosed = false;
    bool m_terminated = false;
    qint64 m_pid = 0;
    QByteArray m_mark;      // "NAME=value" in the environment of this run's processes
    QStringDecoder m_outDecoder;
    QStringDecoder m_errDecoder;
};
