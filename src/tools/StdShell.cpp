// SPDX-License-Identifier: GPL-3.0-or-later
// StdShell: runs one console program at a time and reports its output as signals.
#include "tools/StdShell.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The errno that execve would give for this program, found before starting so the message
// names the real cause; 0 when the program looks startable.
int startError(const QString &program, const QString &workingDirectory, QString *resolved)
{
    if (program.isEmpty()) return ENOENT;
    QString path = program;
    if (!program.contains(QLatin1Char('/'))) {
        path = QStandardPaths::findExecutable(program);
        if (path.isEmpty()) return ENOENT;
    } else if (QDir::isRelativePath(program) && !workingDirectory.isEmpty()) {
        path = QDir(workingDirectory).filePath(program);
    }
    const QFileInfo info(path);
    if (!info.exists()) return ENOENT;
    if (info.isDir() || !info.isExecutable()) return EACCES;
    *resolved = path;
    return 0;
}

// The variable that marks the processes of one run.
constexpr char kMarkName[] = "PM_CONSOLE_RUN";

// Whether the environment of process pid holds mark as one of its entries.
bool carriesMark(pid_t pid, const QByteArray &mark)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/environ", int(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;       // gone, or another user's
    // Environments are small; a huge one is read in part, and the mark is usually near the
    // end, so the whole of it is read in blocks.
    QByteArray env;
    char block[16384];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0 && env.size() < (8 << 20))
        env.append(block, n);
    ::close(fd);
    const QByteArray entry = mark + '\0';
    return env.startsWith(entry) || env.contains('\0' + entry);
}
} // namespace

StdShell::StdShell(QObject *parent)
    : QObject(parent)
    , m_outDecoder(QStringDecoder::Utf8)
    , m_errDecoder(QStringDecoder::Utf8)
{
    m_timer.setInterval(PollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &StdShell::poll);
}

StdShell::~StdShell()
{
    if (!m_process) return;
    m_process->disconnect(this);
    killGroup();
    m_process->waitForFinished(3000);
    delete m_process;
    endMarked();
}

QStringList StdShell::splitCommand(const QString &commandLine)
{
    QStringList words;
    QString word;
    bool inWord = false;
    enum class Quote { None, Single, Double } quote = Quote::None;
    const qsizetype n = commandLine.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = commandLine.at(i);
        if (quote == Quote::Single) {
            if (c == QLatin1Char('\'')) quote = Quote::None;
            else word += c;
            continue;
        }
        if (quote == Quote::Double) {
            if (c == QLatin1Char('"')) {
                quote = Quote::None;
            } else if (c == QLatin1Char('\\') && i + 1 < n
                       && QStringLiteral("\"\\$`").contains(commandLine.at(i + 1))) {
                word += commandLine.at(++i);
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r')) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('\'')) quote = Quote::Single;
        else if (c == QLatin1Char('"')) quote = Quote::Double;
        else if (c == QLatin1Char('\\') && i + 1 < n) word += commandLine.at(++i);
        else word += c;
    }
    if (inWord) words << word;
    return words;
}

bool StdShell::Execute(const QString &CommandString)
{
    const QStringList words = splitCommand(CommandString);
    if (isRunning()) {
        emit Error(ErrProcessRunning, tr("Process already running."));
        return false;
    }
    if (words.isEmpty()) {
        emit Error(ENOENT, systemMessage(ENOENT));
        return false;
    }
    const bool started = Execute(words.first(), words.mid(1));
    if (started) m_command = CommandString;
    return started;
}

bool StdShell::Execute(const QString &program, const QStringList &arguments)
{
    if (isRunning()) {
        emit Error(ErrProcessRunning, tr("Process already running."));
        return false;
    }
    m_command = (QStringList(program) + arguments).join(QLatin1Char(' '));
    QString resolved;
    if (const int error = startError(program, m_workingDirectory, &resolved)) {
        emit Error(error, systemMessage(error));
        return false;
    }

    auto *process = new QProcess;
    static int runs = 0;
    m_mark = QByteArray(kMarkName) + '=' + QByteArray::number(::getpid()) + '-'
             + QByteArray::number(++runs);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kMarkName),
                       QString::fromLatin1(m_mark.mid(sizeof kMarkName)));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    if (!m_workingDirectory.isEmpty()) process->setWorkingDirectory(m_workingDirectory);
    // A group of its own: stopping the program ends whatever it started as well.
    process->setChildProcessModifier([fd = m_outputFd] {
        ::setpgid(0, 0);
        // Runs in the child after its channels are set up: the output goes to fd instead.
        if (fd >= 0)
            ::dup2(fd, STDOUT_FILENO);
    });
    process->start(resolved, arguments, QIODevice::ReadWrite);
    if (!process->waitForStarted(10000)) {
        const QString why = process->errorString();
        process->kill();
        process->waitForFinished(1000);
        delete process;
        emit Error(ENOEXEC, why.isEmpty() ? systemMessage(ENOEXEC) : why);
        return false;
    }

    m_process = process;
    m_pid = process->processId();
    // The child sets its group itself; doing it here as well closes the window in which a
    // stop could reach the child before it has run setpgid.
    ::setpgid(static_cast<pid_t>(m_pid), static_cast<pid_t>(m_pid));
    m_terminated = false;
    m_inputClosed = false;
    m_outDecoder = QStringDecoder(QStringDecoder::Utf8);
    m_errDecoder = QStringDecoder(QStringDecoder::Utf8);
    connect(process, &QProcess::finished, this, &StdShell::finish);
    writeInput();
    if (!m_keepInputOpen) CloseInput();
    m_timer.start();
    return true;
}

void StdShell::WriteConsole(const QString &CommandString)
{
    if (m_inputClosed && isRunning()) return;
    m_inputQueue += CommandString;
}

void StdShell::CloseInput()
{
    if (!m_process || m_inputClosed) return;
    writeInput();
    m_process->closeWriteChannel();
    m_inputClosed = true;
}

bool StdShell::Terminate(int &ExitCode)
{
    if (!isRunning()) {
        emit Error(ErrNoProcess, tr("No process to terminate."));
        return false;
    }
    m_terminated = true;
    killGroup();
    ExitCode = 0;
    return true;
}

void StdShell::killGroup()
{
    if (m_pid > 0) {
        // The group first (children of the program too), then the program itself in case it
        // had not yet entered its own group.
        ::kill(-static_cast<pid_t>(m_pid), SIGKILL);
        ::kill(static_cast<pid_t>(m_pid), SIGKILL);
    }
}

void StdShell::endMarked()
{
    if (m_mark.isEmpty())
        return;
    // A few rounds: a process that forks while it is found has a child the first round
    // missed; the children of the processes ended are found in the next one.
    for (int round = 0; round < 4; ++round) {
        DIR *proc = ::opendir("/proc");
        if (!proc)
            return;
        int ended = 0;
        while (const dirent *entry = ::readdir(proc)) {
            char *end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            if (pid <= 0 || *end != '\0' || pid == ::getpid())
                continue;
            if (!carriesMark(pid_t(pid), m_mark))
                continue;
            // Orphans belong to init (or the session's reaper), which collects them.
            ::kill(pid_t(pid), SIGKILL);
            ++ended;
        }
        ::closedir(proc);
        if (ended == 0)
            break;
    }
    m_mark.clear();
}

void StdShell::poll()
{
    if (!m_process) return;
    readChannels();
    writeInput();
}

void StdShell::readChannels()
{
    if (!m_process) return;
    const QByteArray out = m_process->readAllStandardOutput();
    if (!out.isEmpty()) {
        const QString text = m_outDecoder.decode(out);
        if (!text.isEmpty()) emit ConsoleOutput(text);
    }
    // A handler may have stopped the program; the process object stays until finish().
    if (!m_process) return;
    const QByteArray err = m_process->readAllStandardError();
    if (!err.isEmpty()) {
        const QString text = m_errDecoder.decode(err);
        if (!text.isEmpty()) emit ConsoleError(text);
    }
}

void StdShell::writeInput()
{
    if (!m_process || m_inputQueue.isEmpty()) return;
    if (m_inputClosed || m_process->write(m_inputQueue.toUtf8()) < 0) {
        m_inputQueue.clear();
        return;
    }
    m_inputQueue.clear();
}

void StdShell::finish(int exitCode, QProcess::ExitStatus status)
{
    // Whatever the program wrote before its end is still in the pipes or in QProcess's
    // buffers: read it before reporting completion.
    readChannels();
    QProcess *process = m_process;
    if (!process) return;
    m_timer.stop();
    m_process = nullptr;
    m_pid = 0;
    m_inputQueue.clear();
    process->disconnect(this);
    process->deleteLater();
    // What the program left running in the background ends with it.
    endMarked();
    int code = exitCode;
    if (m_terminated) code = 0;
    else if (status == QProcess::CrashExit) code = 128 + exitCode; // killed by a signal
    m_terminated = false;
    emit ProcessComplete(code);
}
