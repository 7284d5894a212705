// SPDX-License-Identifier: GPL-3.0-or-later
// "pennimore --check" as a child process without a display: output formats and exit codes.
#include "support/CleanPage.h"
#include "support/TestEnv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray page(const QByteArray &body)
{
    return TestEnv::cleanPage(body);
}

// An exitCode of -1 means the program did not finish within the wait, and -2 means it ended
// abnormally.
struct Outcome {
    int exitCode = -1;
    QByteArray out, err;
};

// Runs the built program with --check and the given arguments. The display variables are removed
// so the run has no display, and HOME points to the temporary folder. The working directory is
// that folder too, so relative paths resolve there and show as "./…" in the output.
Outcome check(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("HOME"), folder);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(TestEnv::programDir() + QStringLiteral("/pennimore"),
                  QStringList{QStringLiteral("--check")} + arguments);
    Outcome run;
    // The wait is at most 60 s. On timeout, exitCode stays at -1 and nothing is read.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

TEST(CheckCommand, PrintsFindingsAndExitsByWhatItFound)
{
    QTemporaryDir dir;
    TestEnv::writeAll(dir.filePath("good.html"), page("<p>Fine.</p>"));
    TestEnv::writeAll(dir.filePath("bad.html"), page("<p id=\"a\">x</p><p id=\"a\">y</p>"));
    TestEnv::writeAll(dir.filePath("sub/deep.htm"), page("<center>x</center>"));
    TestEnv::writeAll(dir.filePath("notes.txt"), "<img>");

    struct Row {
        const char *name;
        QStringList arguments;
        int exitCode;
        QByteArray out;   // the whole output, or a part when partOnly
        bool partOnly;
    };
    // good.html adds nothing, so for the "an error" row this one line is the entire standard
    // output, and the exit code is 1.
    const QByteArray badLine =
        "bad.html:9:16: error: Duplicate ID “a”: an id names one element of the page. "
        "[duplicate-id]\n";
    // Exit code 0 means nothing was found. "-site" switches off the site rules, while the
    // "content" category covers duplicate-id. Both the "--rules value" and the "--rules=value"
    // forms are accepted. A folder is searched recursively, including sub/.
    const Row rows[] = {
        {"a clean page", {"good.html"}, 0, "", false},
        {"an error", {"good.html", "bad.html"}, 1, badLine, false},
        {"the rule switched off", {"--rules", "-duplicate-id", "bad.html"}, 0, "", false},
        {"the category switched off", {"--rules=-content", "bad.html"}, 0, "", false},
        {"a folder, recursively, pages only", {"--rules", "-site", "."}, 1,
         "./sub/deep.htm:9:1: error: The “center” element is obsolete. Use CSS instead. "
         "[obsolete-element]\n",
         true},
        {"pages nothing links to in a folder", {"."}, 1,
         "./good.html:1:1: warning: No other page of the site links to this page. "
         "[orphan-page]\n",
         true},
    };
    for (const Row &row : rows) {
        const Outcome run = check(dir.path(), row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode) << row.name << ": " << run.err.constData();
        // Folder runs print several lines in an order not fixed here, so those rows only check
        // that the expected line is contained in the output.
        if (row.partOnly)
            EXPECT_TRUE(run.out.contains(row.out)) << row.name << ": " << run.out.constData();
        else
            EXPECT_EQ(run.out, row.out) << row.name;
        EXPECT_FALSE(run.out.contains("notes.txt")) << row.name;
    }

    // The JSON report has an error count at the top level and a findings array whose entries carry
    // path, line, column, severity and rule.
    const Outcome json = check(dir.path(), {"--format", "json", "bad.html"});
    EXPECT_EQ(json.exitCode, 1);
    const QJsonObject root = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(root.value("errors").toInt(), 1);
    const QJsonObject first = root.value("findings").toArray().at(0).toObject();
    EXPECT_EQ(first.value("path").toString(), QStringLiteral("bad.html"));
    EXPECT_EQ(first.value("line").toInt(), 9);
    EXPECT_EQ(first.value("column").toInt(), 16);
    EXPECT_EQ(first.value("severity").toString(), QStringLiteral("error"));
    EXPECT_EQ(first.value("rule").toString(), QStringLiteral("duplicate-id"));
}

// Each misuse must exit with 2, print its message and the usage line on standard error, and print
// nothing on standard output.
TEST(CheckCommand, BadUsageExitsWithTwo)
{
    QTemporaryDir dir;
    TestEnv::writeAll(dir.filePath("a.html"), page("<p>x</p>"));
    struct Row {
        const char *name;
        QStringList arguments;
        const char *err;
    };
    const Row rows[] = {
        {"no paths", {}, "no files or folders"},
        {"unknown format", {"--format", "xml", "a.html"}, "unknown format \"xml\""},
        {"format without value", {"a.html", "--format"}, "--format needs a value"},
        {"unknown rule", {"--rules", "+nosuch", "a.html"}, "\"nosuch\""},
        {"unknown option", {"-q", "a.html"}, "unknown option \"-q\""},
        {"missing path", {"nothere.html"}, "\"nothere.html\" does not exist"},
    };
    for (const Row &row : rows) {
        const Outcome run = check(dir.path(), row.arguments);
        EXPECT_EQ(run.exitCode, 2) << row.name;
        EXPECT_TRUE(run.err.contains(row.err)) << row.name << ": " << run.err.constData();
        EXPECT_TRUE(run.err.contains("Usage: pennimore --check")) << row.name;
        EXPECT_TRUE(run.out.isEmpty()) << row.name;
    }
}
