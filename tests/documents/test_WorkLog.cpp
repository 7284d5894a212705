// SPDX-License-Identifier: GPL-3.0-or-later
// Work time with a fake clock, the log file a record goes to, the record and the append.
#include "documents/WorkLog.h"
#include "documents/WorkTime.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The events the main window feeds the work time, on a clock the test moves.
struct Step {
    enum Kind { Wait, Open, Activate, AppActive, AppInactive, Dialog } kind;
    quintptr doc = 0;        // Open, Activate; Wait: the seconds to wait
};

struct WorkCase {
    const char *name;
    std::vector<Step> steps;
    qint64 expectA;          // seconds of document 1 at the end
    qint64 expectB;          // seconds of document 2 at the end (-1: not opened)
};

class WorkTimeTable : public ::testing::TestWithParam<WorkCase> {};

constexpr quintptr A = 1, B = 2;

Step wait(qint64 s) { return {Step::Wait, quintptr(s)}; }
Step open(quintptr d) { return {Step::Open, d}; }
Step act(quintptr d) { return {Step::Activate, d}; }
Step appOut() { return {Step::AppInactive, 0}; }
Step appIn() { return {Step::AppActive, 0}; }
// A modal dialog (or the clipboard window) of the program: the document area reports no
// active document, the application stays active; closing it gives the document back.
Step dialog() { return {Step::Dialog, 0}; }

TEST_P(WorkTimeTable, CountsOnlyWhileActive)
{
    const WorkCase &c = GetParam();
    qint64 now = 1'000'000;
    WorkTime work([&now] { return now; });
    for (const Step &s : c.steps) {
        switch (s.kind) {
        case Step::Wait: now += qint64(s.doc) * 1000; break;
        case Step::Open: work.open(s.doc); work.activate(s.doc); break;
        case Step::Activate: work.activate(s.doc); break;
        case Step::AppActive: work.setAppActive(true); break;
        case Step::AppInactive: work.setAppActive(false); break;
        case Step::Dialog: {
            const quintptr before = work.active();
            work.activate(0);
            now += 60 * 1000;
            work.activate(before);
            break;
        }
        }
    }
    EXPECT_EQ(work.workMs(A) / 1000, c.expectA);
    if (c.expectB >= 0) {
        EXPECT_EQ(work.close(B) / 1000, c.expectB);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkTimeTable,
    ::testing::Values(
        WorkCase{"alone", {open(A), wait(125)}, 125, -1},
        WorkCase{"document_switch", {open(A), wait(10), open(B), wait(600), act(A), wait(5)},
                 15, 600},
        WorkCase{"program_switch", {open(A), wait(10), appOut(), wait(600), appIn(), wait(5)},
                 15, -1},
        // Another program while another document is active: A's time stops once.
        WorkCase{"both_overlapping",
                 {open(A), wait(10), open(B), wait(20), appOut(), wait(600), act(A),
                  wait(30), appIn(), wait(7)},
                 17, 20},
        // The deactivation message may come twice; the second one is no new pause.
        WorkCase{"program_switch_twice",
                 {open(A), wait(10), appOut(), wait(100), appOut(), wait(100), appIn(),
                  appIn(), wait(5)},
                 15, -1},
        WorkCase{"modal_dialog", {open(A), wait(10), dialog(), wait(5)}, 75, -1},
        WorkCase{"dialog_while_other_program",
                 {open(A), wait(10), appOut(), dialog(), appIn(), wait(5)}, 15, -1},
        // Past 9 hours nothing is lost (a 16-bit count of seconds would overflow).
        WorkCase{"long_session", {open(A), wait(40000)}, 40000, -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorkTime, FormatsHoursMinutesSeconds)
{
    EXPECT_EQ(WorkTime::format(125), "0:02:05");
    EXPECT_EQ(WorkTime::format(3600 + 61), "1:01:01");
    EXPECT_EQ(WorkTime::format(40000), "11:06:40");
    EXPECT_EQ(WorkTime::format(100 * 3600), "100:00:00");
}

TEST(WorkTime, ClosedOrUnknownDocumentCountsNothing)
{
    qint64 now = 0;
    WorkTime work([&now] { return now; });
    work.open(A);
    work.activate(A);
    now += 5000;
    EXPECT_EQ(work.close(A), 5000);
    EXPECT_FALSE(work.isMeasured(A));
    now += 5000;
    EXPECT_EQ(work.workMs(A), 0);
    EXPECT_EQ(work.active(), quintptr(0));
}

struct TargetCase {
    const char *name;
    int option;
    bool docFolder;
    QString filename;       // relative to the temporary folder's "site/"; "" new document
    QString caption;
    QString expectFile;     // relative to the temporary folder; "P/": program, "U/": profile
    QString expectLabel;
};

class LogTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(LogTargets, ChoosesFileAndLabel)
{
    const TargetCase &c = GetParam();
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    QDir().mkpath(root + "P");
    QDir().mkpath(root + "U");
    QDir().mkpath(root + "L");
    WorkLog::Settings s = WorkLog::read(root + "none.ini", root + "P");
    s.option = c.option;
    s.docFolder = c.docFolder;
    s.folder = root + "L";
    const QString file = c.filename.isEmpty() ? QString() : root + "site/" + c.filename;
    const WorkLog::Target t = WorkLog::targetFor(s, file, c.caption, root + "P/", root + "U/");
    EXPECT_EQ(t.file, root + c.expectFile);
    EXPECT_EQ(t.label, c.expectLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogTargets,
    ::testing::Values(
        TargetCase{"single_log", 0, false, "index.html", "", "P/pmlog.txt", "File: "},
        TargetCase{"per_document_beside", 1, true, "index.html", "", "site/pmlog_index.txt",
                   "File:"},
        TargetCase{"per_document_folder", 1, false, "a.b.htm", "", "L/pmlog_a.b.txt",
                   "File:"},
        TargetCase{"name_without_dot", 1, false, "README", "", "L/pmlog_READMEtxt", "File:"},
        TargetCase{"new_document_beside", 1, true, "", "Unknown 3", "P/Unknown 3.txt",
                   "File:"},
        TargetCase{"new_document_folder", 1, false, "", "Unknown 3", "L/Unknown 3.txt",
                   "File:"}),
    [](const auto &info) { return std::string(info.param.name); });

// Root writes into read-only folders; run as root, the check runs in a child process that
// gives up root first (as the user "nobody"), so it runs everywhere.
TEST(WorkLog, ReadOnlyProgramFolderLogsToProfile)
{
    QTemporaryDir tmp;
    const QString prog = tmp.path() + "/prog/";
    const QString prof = tmp.path() + "/prof/";
    QDir().mkpath(prog);
    QDir().mkpath(prof);
    chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    chmod(QFile::encodeName(prog).constData(), 0555);
    const auto targets = [&] {
        const WorkLog::Settings single = WorkLog::read(tmp.path() + "/none.ini", prog);
        WorkLog::Settings perDoc = single;
        perDoc.option = 1;
        return QStringList({WorkLog::targetFor(single, "/x/a.htm", "", prog, prof).file,
                            WorkLog::targetFor(perDoc, "/x/a.htm", "", prog, prof).file});
    };
    const QStringList expected({prof + "pmlog.txt", prof + "pmlog_a.txt"});
    if (geteuid() != 0) {
        EXPECT_EQ(targets(), expected);
    } else {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const uid_t nobody = 65534;
            if (setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(2);
            _exit(targets() == expected ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: other targets, 2: root could not be given up";
    }
    chmod(QFile::encodeName(prog).constData(), 0755);
}

TEST(WorkLog, RecordsAppendAndKeepWhatWasThere)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + "/pmlog.txt";
    TestEnv::writeAll(file, "old record\r\n");
    const QDateTime start(QDate(2026, 5, 1), QTime(9, 0, 0));
    const QByteArray rec =
        WorkLog::record("File: ", "/site/a b.htm", start, start.addSecs(300), 125);
    EXPECT_TRUE(rec.startsWith("File: /site/a b.htm\r\n\tStarttime: "));
    EXPECT_TRUE(rec.contains("\r\n\tEndtime: "));
    EXPECT_TRUE(rec.endsWith("\r\n\tEdittime: 0:02:05\r\n"));
    int number = 0;
    QString text;
    ASSERT_TRUE(WorkLog::append(file, rec, &number, &text));
    ASSERT_TRUE(WorkLog::append(file, rec, &number, &text));
    EXPECT_EQ(TestEnv::readAll(file), "old record\r\n" + rec + rec);

    const QString created = tmp.path() + "/new.txt";
    ASSERT_TRUE(WorkLog::append(created, rec, &number, &text));
    EXPECT_EQ(TestEnv::readAll(created), rec);

    EXPECT_FALSE(WorkLog::append(tmp.path() + "/missing/pmlog.txt", rec, &number, &text));
    EXPECT_EQ(number, ENOENT);
    EXPECT_TRUE(WorkLog::failureMessage(number, text)
                    .startsWith("Can't write to Log-File.\r\n    Errornumber: 2\r\n"));
}

} // namespace
