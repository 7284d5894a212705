// SPDX-License-Identifier: GPL-3.0-or-later
// cTinyWeb: starts and stops the local web server tiny on the homepage folder.
#include "cTinyWeb.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "tools/StdShell.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

namespace {
const QRegularExpression &listeningLine()
{
    // MultilineOption lets ^ and $ match at each line of the gathered output, so the listening
    // line is found wherever it stands. The pattern is built once and reused.
    static const QRegularExpression re(
        QStringLiteral("^tiny: listening on (http://\\S+/)\\s*$"),
        QRegularExpression::MultilineOption);
    return re;
}

// Runs the event loop until done() is true or ms have passed.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    if (done()) return true;
    QEventLoop loop;
    QTimer tick;
    // Checked every 20 ms while the loop keeps the window's events running.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    tick.start(20);
    // The deadline quits the loop even when done() never becomes true. The result is then read one
    // last time.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}
} // namespace

cTinyWeb::cTinyWeb(const QString &programDir, const QString &userDataDir,
                   const QString &iniFile, QObject *parent)
    : QObject(parent), m_programDir(programDir), m_userDataDir(userDataDir), m_iniFile(iniFile),
      m_shell(new StdShell(this))
{
    connect(m_shell, &StdShell::ConsoleOutput, this, &cTinyWeb::onOutput);
    // Standard-error text is kept whole, so StartTiny can show it when tiny ends before it
    // listens.
    connect(m_shell, &StdShell::ConsoleError, this, [this](const QString &t) { m_errors += t; });
    connect(m_shell, &StdShell::ProcessComplete, this, &cTinyWeb::onComplete);
}

cTinyWeb::~cTinyWeb()
{
    int code = 0;
    // The exit code is not used here.
    if (m_shell->isRunning()) m_shell->Terminate(code);
}

bool cTinyWeb::StartTiny(QString *why)
{
    QString reason;
    auto failed = [&](const QString &text) {
        if (why) *why = text;
        return false;
    };
    if (m_running || m_shell->isRunning()) return failed(tr("TinyWeb is already running."));

    auto ini = [this](const SettingKey &key) { return Setting::text(m_iniFile, key).trimmed(); };
    QString root = ini(Key::ServerRoot);
    if (root.isEmpty())
        root = m_fallbackRoot.trimmed();
    if (root.isEmpty())
        return failed(tr("No homepage folder is set (Program Options, Server)."));
    const QFileInfo rootInfo(root);
    if (!rootInfo.isDir())
        return failed(tr("The homepage folder \"%1\" doesn't exist.").arg(root));
    QString rootArg = rootInfo.absoluteFilePath();
    // A trailing separator is added, so "/home/site" is passed as "/home/site/".
    if (!rootArg.endsWith(QLatin1Char('/'))) rootArg += QLatin1Char('/');

    QStringList args{rootArg};
    const QString port = ini(Key::ServerPort);
    const QString ip = ini(Key::ServerIP);
    // Port and IP are positional arguments. When only the IP is set, an empty port still goes
    // first so the IP stays the third argument.
    if (!port.isEmpty() || !ip.isEmpty()) args << port; // an empty port: tiny's default
    if (!ip.isEmpty()) args << ip;

    // tiny's working folder; where it cannot be made (a read-only program folder) the
    // served folder stands in.
    QString workDir = Setting::path(m_iniFile, Key::ServerLogDir, m_userDataDir).trimmed();
    if (workDir.isEmpty() || !QDir().mkpath(workDir)) workDir = rootInfo.absoluteFilePath();

    // Cleared before the start, so output or an end left over from an earlier run cannot count for
    // this one.
    m_output.clear();
    m_errors.clear();
    m_address.clear();
    m_ended = false;
    QString startError;
    // startError is a local captured by reference. The connection lives only for the Execute call
    // and is removed right after it.
    auto connection = connect(m_shell, &StdShell::Error, this,
                              [&startError](int, const QString &m) { startError = m; });
    m_shell->setWorkingDirectory(workDir);
    m_shell->setKeepInputOpen(true);
    const bool started =
        m_shell->Execute(m_programDir + QStringLiteral("tinyweb/tiny"), args);
    disconnect(connection);
    if (!started) return failed(startError);

    // Returns as soon as the listening line arrives or tiny ends, and at most StartTimeoutMs
    // later.
    waitUntil([this] { return !m_address.isEmpty() || m_ended; }, StartTimeoutMs);
    if (!m_address.isEmpty()) {
        setRunning(true);
        return true;
    }
    if (!m_ended) {
        int code = 0;
        // Still running but silent: tiny is ended and given up to 2 seconds to go, so no stray
        // process stays behind.
        m_shell->Terminate(code);
        waitUntil([this] { return m_ended; }, 2000);
        return failed(tr("TinyWeb did not start listening in time."));
    }
    const QString errors = m_errors.trimmed();
    // Ended before listening, for example on a port already in use. Standard error holds the
    // reason when tiny gave one.
    return failed(errors.isEmpty() ? tr("TinyWeb ended at once.") : errors);
}

bool cTinyWeb::StopTiny(int &ExitCode)
{
    ExitCode = 0;
    // m_running is brought into line with the process even when there is nothing to stop.
    if (!m_running || !m_shell->isRunning()) {
        setRunning(false);
        return false;
    }
    if (!m_shell->Terminate(ExitCode)) return false;
    // Stopped means gone: wait for the process's end before saying so.
    const bool ended = waitUntil([this] { return m_ended; }, 5000);
    // Set to 0 again after the wait, whatever Terminate reported.
    ExitCode = 0;
    if (ended) setRunning(false);
    return ended;
}

void cTinyWeb::onOutput(const QString &text)
{
    // Output may arrive in pieces that split a line, so it is gathered until the whole listening
    // line is there.
    m_output += text;
    if (!m_address.isEmpty()) {
        // Once the address is known, later output is not kept.
        m_output.clear();
        return;
    }
    const auto match = listeningLine().match(m_output);
    if (match.hasMatch()) {
        m_address = match.captured(1);
        m_output.clear();
    }
}

void cTinyWeb::onComplete()
{
    m_ended = true;
    // address() is empty from here on, whether tiny was stopped or ended by itself.
    m_address.clear();
    setRunning(false);
}

void cTinyWeb::setRunning(bool running)
{
    // runningChanged fires only on a real change.
    if (m_running == running) return;
    m_running = running;
    emit runningChanged(running);
}
