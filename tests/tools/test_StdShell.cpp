// SPDX-License-Identifier: GPL-3.0-or-later
// The console runner with a real helper program: output pieces, channels, exit codes,
// decoding across reads, standard input, stopping and the process group.
#include <gtest/gtest.h>

#include "tools/StdShell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <functional>

#include <cerrno>
#include <csignal>

namespace {

// The helper program's path comes from the build as the PM_CONSOLE_HELPER macro.
const QString helper = QStringLiteral(PM_CONSOLE_HELPER);

// Records everything one runner reports, in order.
struct Recorder {
    // Connects to all four signals. events keeps their order, so a test can check that completion
    // came after all output.
    explicit Recorder(StdShell &shell)
    {
        QObject::connect(&shell, &StdShell::ConsoleOutput, [this](const QString &s) {
            out += s;
            ++outEvents;
            events << QStringLiteral("out");
        });
        QObject::connect(&shell, &StdShell::ConsoleError, [this](const QString &s) {
            err += s;
            events << QStringLiteral("err");
        });
        QObject::connect(&shell, &StdShell::ProcessComplete, [this](int code) {
            exitCode = code;
            ++completions;
            events << QStringLiteral("complete");
            // Ends a running wait at once; outside waitComplete loop is null and the completion is
            // only recorded.
            if (loop) loop->quit();
        });
        QObject::connect(&shell, &StdShell::Error, [this](int number, const QString &message) {
            errors << qMakePair(number, message);
        });
    }
    // Waits in an event loop (the window would repaint) until completion or the time limit.
    bool waitComplete(int ms = 10000)
    {
        // The completion may already have come during an earlier wait, so no loop is started.
        if (completions > 0) return true;
        QEventLoop l;
        loop = &l;
        // The timer ends the loop at the limit; the result then says whether completion came.
        QTimer::singleShot(ms, &l, &QEventLoop::quit);
        l.exec();
        loop = nullptr;
        return completions > 0;
    }
    void waitFor(const std::function<bool()> &ready, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        // Runs events in slices of up to 20 ms until ready holds or the time is up; the caller
        // checks ready itself.
        while (!ready() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QString out, err;
    QStringList events;
    QList<QPair<int, QString>> errors;
    int outEvents = 0;
    int completions = 0;
    int exitCode = -1;
    QEventLoop *loop = nullptr;
};

bool processGone(qint64 pid)
{
    // Signal 0 only tests whether the process exists. ESRCH means it is gone; any other error
    // counts as still there.
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
    // A zombie waiting for a parent that does not reap it has ended as well.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // Without a stat entry the process is gone.
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    // The state letter follows ") " after the command name, and the name may itself contain ')',
    // so the last one is taken.
    const int close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) == "Z";
}

} // namespace

TEST(StdShell, ReportsOutputErrorAndExitCode)
{
    struct Case {
        const char *name;
        QStringList args;
        QString out, err;
        int exitCode;
    };
    // Each case runs the helper with one command. "split" writes a two-byte letter across reads
    // that must be decoded whole, and a wrong command ends with exit code 1 and no output.
    const QList<Case> cases = {
        {"silent program completes", {QStringLiteral("exit"), QStringLiteral("0")}, {}, {}, 0},
        {"exit code", {QStringLiteral("exit"), QStringLiteral("7")}, {}, {}, 7},
        {"stdout", {QStringLiteral("out"), QStringLiteral("hello")}, QStringLiteral("hello"), {},
         0},
        {"stderr apart", {QStringLiteral("err"), QStringLiteral("oops")}, {},
         QStringLiteral("oops"), 0},
        {"line in pieces", {QStringLiteral("pieces")}, QStringLiteral("abcdef\n"), {}, 0},
        {"UTF-8 split across reads", {QStringLiteral("split")}, QStringLiteral(u"\u00e9!"), {}, 0},
        {"bad usage", {QStringLiteral("nonsense")}, {}, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StdShell shell;
        Recorder r(shell);
        ASSERT_TRUE(shell.Execute(helper, c.args));
        // Execute returns true once the program has started, and it runs until completion is
        // reported.
        EXPECT_TRUE(shell.isRunning());
        ASSERT_TRUE(r.waitComplete());
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.completions, 1);
        // ProcessComplete comes after every output signal of the run.
        EXPECT_EQ(r.events.last(), QStringLiteral("complete"));
        EXPECT_TRUE(r.errors.isEmpty());
        EXPECT_FALSE(shell.isRunning());
    }
}

TEST(StdShell, CommandLineIsSplitIntoArgumentsWithoutShell)
{
    StdShell shell;
    Recorder r(shell);
    // The helper's "args" command prints each argument in brackets. Quotes group words, while ";",
    // "$(...)" and "*" arrive as plain text because no shell runs the line.
    ASSERT_TRUE(shell.Execute(QStringLiteral("'%1' args 'a b' \"c;d\" '$(rm x)' -e *")
                                  .arg(helper)));
    ASSERT_TRUE(r.waitComplete());
    EXPECT_EQ(r.out, QStringLiteral("[a b]\n[c;d]\n[$(rm x)]\n[-e]\n[*]\n"));
}

TEST(StdShell, SplitCommandTable)
{
    struct Case {
        const char *name;
        QString line;
        QStringList words;
    };
    // Single quotes keep everything literal. Double quotes take \" and \\, quoted and unquoted
    // pieces next to each other join into one word, empty quotes give an empty word, and a line of
    // blanks gives no words.
    const QList<Case> cases = {
        {"blanks", QStringLiteral("  wc   -l\tx  "), {"wc", "-l", "x"}},
        {"case kept", QStringLiteral("/Opt/Tidy -M"), {"/Opt/Tidy", "-M"}},
        {"single quotes literal", QStringLiteral("sh -c 'echo \"$HOME\" \\n'"),
         {"sh", "-c", "echo \"$HOME\" \\n"}},
        {"double quotes", QStringLiteral("a \"b c\" \"d\\\"e\\\\\""), {"a", "b c", "d\"e\\"}},
        {"joined pieces", QStringLiteral("--out='a b'\"c\"d"), {"--out=a bcd"}},
        {"backslash escapes blank", QStringLiteral("my\\ file x"), {"my file", "x"}},
        {"empty quoted word kept", QStringLiteral("a '' \"\" b"), {"a", "", "", "b"}},
        {"no shell syntax", QStringLiteral("a;b $(c) |d >e"), {"a;b", "$(c)", "|d", ">e"}},
        {"nothing", QStringLiteral("   "), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StdShell::splitCommand(c.line), c.words);
    }
}

TEST(StdShell, OutputWrittenJustBeforeTheEndIsNotLost)
{
    // Far more than a pipe holds, on both channels, and the program exits at once.
    const int size = 3 * 1024 * 1024;
    StdShell shell;
    Recorder r(shell);
    // The helper writes 3 MiB to each channel and exits at once; all of it must still arrive
    // before completion.
    ASSERT_TRUE(shell.Execute(helper, {QStringLiteral("flood"), QString::number(size)}));
    ASSERT_TRUE(r.waitComplete(30000));
    EXPECT_EQ(r.out.size(), size);
    EXPECT_EQ(r.err.size(), size);
}

TEST(StdShell, StandardInputGetsQueueThenEnd)
{
    StdShell shell;
    Recorder r(shell);
    // Both writes come before Execute; they are queued and fed once the program starts. Without
    // keeping input open, the input is then closed, which the helper shows as "<EOF>".
    shell.WriteConsole(QStringLiteral("one\n"));
    shell.WriteConsole(QStringLiteral(u"zw\u00f6\n"));
    ASSERT_TRUE(shell.Execute(helper, {QStringLiteral("cat")}));
    ASSERT_TRUE(r.waitComplete());
    EXPECT_EQ(r.out, QStringLiteral(u"one\nzw\u00f6\n<EOF>"));

    // Kept open, the input is fed while the program runs and ends on request.
    StdShell open;
    Recorder o(open);
    // The switch is set before Execute, so input stays open after the queue runs out.
    open.setKeepInputOpen(true);
    ASSERT_TRUE(open.Execute(helper, {QStringLiteral("cat")}));
    open.WriteConsole(QStringLiteral("later\n"));
    o.waitFor([&] { return o.out.contains(QLatin1String("later")); });
    // The text has come back, but with input open the program has not ended.
    EXPECT_EQ(o.completions, 0);
    open.CloseInput();
    ASSERT_TRUE(o.waitComplete());
    EXPECT_EQ(o.out, QStringLiteral("later\n<EOF>"));
}

TEST(StdShell, OneProcessPerInstance)
{
    StdShell shell;
    Recorder r(shell);
    ASSERT_TRUE(shell.Execute(helper, {QStringLiteral("hang")}));
    // A second Execute on the same instance fails while the first program runs and reports the
    // error code 0x80040001 with its message; the running program is not touched.
    EXPECT_FALSE(shell.Execute(helper, {QStringLiteral("out"), QStringLiteral("x")}));
    ASSERT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.errors[0].first, StdShell::ErrProcessRunning);
    EXPECT_EQ(r.errors[0].first, static_cast<int>(0x80040001u));
    EXPECT_EQ(r.errors[0].second, QStringLiteral("Process already running."));
    EXPECT_TRUE(shell.isRunning());

    // A second instance runs beside the first.
    StdShell other;
    Recorder o(other);
    ASSERT_TRUE(other.Execute(helper, {QStringLiteral("out"), QStringLiteral("x")}));
    ASSERT_TRUE(o.waitComplete());
    EXPECT_EQ(o.out, QStringLiteral("x"));
    EXPECT_TRUE(shell.isRunning());

    int code = -1;
    // Terminate succeeds and gives code 0, and the completion that follows also reports 0.
    ASSERT_TRUE(shell.Terminate(code));
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(r.waitComplete());
    EXPECT_EQ(r.exitCode, 0);
}

TEST(StdShell, StartFailuresCarryTheSystemError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file written here has no execute right, so starting it fails.
    const QString plain = dir.filePath(QStringLiteral("not-a-program"));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("text");
    f.close();

    struct Case {
        const char *name;
        QString command;
        int number;
    };
    // Each failure reports the errno value. An empty command counts as not found, and a folder as
    // not allowed.
    const QList<Case> cases = {
        {"unknown program", QStringLiteral("pennimore-no-such-program-here %1"), ENOENT},
        {"missing path", dir.filePath(QStringLiteral("missing")), ENOENT},
        {"not executable", plain, EACCES},
        {"a folder", dir.path(), EACCES},
        {"empty command", QStringLiteral("   "), ENOENT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StdShell shell;
        Recorder r(shell);
        EXPECT_FALSE(shell.Execute(c.command));
        ASSERT_EQ(r.errors.size(), 1);
        EXPECT_EQ(r.errors[0].first, c.number);
        // The message is the system's text for that errno.
        EXPECT_EQ(r.errors[0].second, QString::fromLocal8Bit(std::strerror(c.number)));
        EXPECT_FALSE(shell.isRunning());
        // The instance is usable again at once.
        ASSERT_TRUE(shell.Execute(helper, {QStringLiteral("exit"), QStringLiteral("3")}));
        ASSERT_TRUE(r.waitComplete());
        EXPECT_EQ(r.exitCode, 3);
    }
}

TEST(StdShell, TerminateWithoutProcess)
{
    StdShell shell;
    Recorder r(shell);
    int code = 5;
    // With nothing running, Terminate fails and leaves the caller's code as it was, 5 here.
    EXPECT_FALSE(shell.Terminate(code));
    EXPECT_EQ(code, 5);
    ASSERT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.errors[0].first, static_cast<int>(0x80040002u));
    EXPECT_EQ(r.errors[0].second, QStringLiteral("No process to terminate."));
}

TEST(StdShell, StoppingEndsTheWholeProcessGroup)
{
    StdShell shell;
    Recorder r(shell);
    ASSERT_TRUE(shell.Execute(helper, {QStringLiteral("family")}));
    // The helper's "family" command prints its child's process id and a line break, so the wait
    // ends once the whole number has arrived.
    r.waitFor([&] { return r.out.endsWith(QLatin1Char('\n')); });
    const qint64 child = r.out.trimmed().toLongLong();
    ASSERT_GT(child, 0);
    EXPECT_FALSE(processGone(child));
    int code = -1;
    ASSERT_TRUE(shell.Terminate(code));
    ASSERT_TRUE(r.waitComplete());
    EXPECT_EQ(r.exitCode, 0);
    // The child may take a while to vanish after the group is stopped, so it is polled for up to 5
    // seconds.
    r.waitFor([&] { return processGone(child); }, 5000);
    EXPECT_TRUE(processGone(child));
}

TEST(StdShell, DestroyingTheRunnerEndsItsProgram)
{
    qint64 child = 0;
    {
        StdShell shell;
        Recorder r(shell);
        ASSERT_TRUE(shell.Execute(helper, {QStringLiteral("family")}));
        r.waitFor([&] { return r.out.endsWith(QLatin1Char('\n')); });
        // Only the child's id leaves the block; the runner is destroyed at the closing brace.
        child = r.out.trimmed().toLongLong();
        ASSERT_GT(child, 0);
    }
    QElapsedTimer t;
    t.start();
    // Events keep running while the destroyed runner's child is polled for up to 5 seconds.
    while (!processGone(child) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(processGone(child));
}
