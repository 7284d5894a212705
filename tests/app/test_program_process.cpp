// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a child process: its command line, and one window per user.
#include "ProgramCopy.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {

// A Unix socket bound at path; listening or not (a crashed run leaves one nobody listens on).
int bindSocket(const QString &path, bool listening)
{
    // Non-blocking, so accept below returns at once instead of waiting for a connection.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // addr was zero-initialised, so the copied name ends with a null byte.
    std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    // Binding creates the socket file at path; on failure the result is -1.
    if (bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
        return -1;
    // A socket that is bound but not listening leaves a file that refuses connections, like one
    // left by a crashed run.
    if (listening)
        listen(fd, 4);
    return fd;
}

uid_t ownerOf(const QString &path)
{
    struct stat st {};
    // lstat looks at the socket file itself. A missing file gives uid_t(-1).
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// Starts a first window with file and waits until it has opened it.
QProcess *startFirst(ProgramCopy &program, const QString &file)
{
    QProcess *first = program.start({file});
    // The file is opened once it is the newest recent entry. On timeout, the first window's error
    // output is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.recent0() == file; }, 30000))
        << first->readAllStandardError().constData();
    EXPECT_EQ(first->state(), QProcess::Running);
    return first;
}

} // namespace

TEST(ProgramProcess, CommandLineAnswers)
{
    ProgramCopy program;
    // out and err are substrings that must appear. An empty one matches any output.
    struct Row {
        const char *name;
        bool display;
        QStringList arguments;
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    const Row rows[] = {
        {"help without a display", false, {"--help"}, 0,
         "Usage: pennimore [options] [files...]", ""},
        {"help names the one-window option", false, {"-h"}, 0, "--new-instance", ""},
        {"version without a display", false, {"--version"}, 0, "Pennimore 1.", ""},
        {"unknown option without a display", false, {"--frobnicate", "a.htm"}, 2, "",
         "pennimore: Unknown option 'frobnicate'."},
        {"unknown option with a display", true, {"a.htm", "-q"}, 2, "",
         "pennimore: Unknown option 'q'."},
        {"no display", false, {"a.htm"}, 2, "", "no display found"},
    };
    for (const Row &row : rows) {
        QProcess p;
        QProcessEnvironment env = program.environment();
        // Rows without a display drop the platform variable. Help, version and option errors must
        // still answer; only opening files needs a display.
        if (!row.display)
            env.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(program.workDir());
        p.start(program.exe(), row.arguments);
        ASSERT_TRUE(p.waitForFinished(30000)) << row.name;
        EXPECT_EQ(p.exitCode(), row.exitCode) << row.name;
        const QByteArray out = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        EXPECT_TRUE(out.contains(row.out)) << row.name << ": " << out.constData();
        EXPECT_TRUE(err.contains(row.err)) << row.name << ": " << err.constData();
    }
}

TEST(ProgramProcess, EachArgumentIsOneFileSpacesIncluded)
{
    ProgramCopy program;
    const QString spaced = program.file("my page.html");
    const QString other = program.file("other.htm");
    QProcess *first = program.start({"my page.html", "other.htm"});
    // The newest file is at the top of the recent list. Two arguments in order mean other.htm
    // comes first and "my page.html", space included, second.
    const auto opened = [&] {
        return program.recent0() == other
               && mINI::GetINIString(program.iniFile(), "Recent", "1", "") == spaced;
    };
    EXPECT_TRUE(QTest::qWaitFor(opened, 30000)) << first->readAllStandardError().constData();
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST(ProgramProcess, ASecondStartHandsItsFilesToTheRunningWindow)
{
    ProgramCopy program;
    QProcess *first = startFirst(program, program.file("a.htm"));
    const QString spaced = program.file("my page.htm");
    const QString other = program.file("b.htm");

    // Relative names, spaces kept: they are resolved in the second start's current folder.
    QElapsedTimer clock;
    clock.start();
    QProcess *second = program.start({"b.htm", "my page.htm"});
    ASSERT_TRUE(second->waitForFinished(10000));
    // The second start exits 0 once it has handed its files over; it opens no window of its own.
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().constData();
    // Both open, in order: the recent list has the last one first.
    const auto opened = [&] {
        return program.recent0() == spaced
               && mINI::GetINIString(program.iniFile(), "Recent", "1", "") == other;
    };
    ASSERT_TRUE(QTest::qWaitFor(opened, 5000))
        << TestEnv::readAll(program.iniFile()).constData()
        << first->readAllStandardError().constData();
    // The time is printed, not asserted: a loaded machine must not fail the test.
    const qint64 elapsed = clock.elapsed();
    std::printf("hand-over to the running window: %lld ms\n", static_cast<long long>(elapsed));
}

TEST(ProgramProcess, AStaleSocketFromACrashedRunIsReplaced)
{
    ProgramCopy program;
    // A leftover socket file that nobody listens on; the first window must replace it rather than
    // fail or try to use it.
    const int fd = bindSocket(program.socketPath(), false);
    ASSERT_GE(fd, 0);
    close(fd);   // the file stays: nobody listens on it
    startFirst(program, program.file("a.htm"));
    const QString b = program.file("b.htm");
    QProcess *second = program.start({b});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    // The second start reaches the new first window through the replaced socket.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.recent0() == b; }, 5000));
}

TEST(ProgramProcess, NewInstanceTheSettingAndAnotherDisplayKeepAWindowOfItsOwn)
{
    struct Row {
        const char *name;
        QStringList options;
        QString setting;
        bool otherDisplay;
    };
    const Row rows[] = {
        {"--new-instance", {"--new-instance"}, "", false},
        {"Allg/OneInstance 0", {}, "0", false},
        {"a start on another display", {}, "", true},
    };
    for (const Row &row : rows) {
        ProgramCopy program;
        QProcess *first = startFirst(program, program.file("a.htm"));
        // The setting is written after the first window is up, so only the second start reads it.
        if (!row.setting.isEmpty())
            mINI::WriteINI(program.iniFile(), "Allg", "OneInstance", row.setting);
        QProcessEnvironment env = program.environment();
        if (row.otherDisplay) {
            // A display of its own that needs no server.
            env.insert("QT_QPA_PLATFORM", "minimal");
            env.insert("DISPLAY", ":4242");
        }
        const QString c = program.file("c.htm");
        QProcess *own = program.start(row.options + QStringList{c}, env);
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.recent0() == c; }, 30000))
            << row.name << own->readAllStandardError().constData();
        EXPECT_EQ(own->state(), QProcess::Running) << row.name;
        EXPECT_EQ(first->state(), QProcess::Running) << row.name;
        // The first window keeps the socket, so a plain third start hands over to it and exits.
        // This is skipped for the setting row, where OneInstance stays 0.
        if (row.setting.isEmpty()) {
            // The socket is still the first window's: a plain start goes there.
            QProcess *third = program.start({program.file("d.htm")});
            ASSERT_TRUE(third->waitForFinished(10000)) << row.name;
            EXPECT_EQ(third->exitCode(), 0) << row.name;
        }
    }
}

TEST(ProgramProcess, AnotherUsersSocketIsNeverUsed)
{
    // Only root can hand the socket file to another user.
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a socket to another user needs root";
    ProgramCopy program;
    const int fd = bindSocket(program.socketPath(), true);
    ASSERT_GE(fd, 0);
    // The listening socket now belongs to another uid.
    ASSERT_EQ(chown(QFile::encodeName(program.socketPath()).constData(), 65534, 65534), 0);
    QProcess *first = startFirst(program, program.file("a.htm"));
    EXPECT_EQ(first->state(), QProcess::Running);
    // Nobody connected to it, and it is still there, still the other user's.
    EXPECT_LT(accept(fd, nullptr, nullptr), 0);
    EXPECT_EQ(ownerOf(program.socketPath()), uid_t(65534));
    close(fd);
}
