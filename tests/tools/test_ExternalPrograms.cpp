// SPDX-License-Identifier: GPL-3.0-or-later
// The external browsers', FTP and graphics programs' arguments; the file search of Find File.
#include <gtest/gtest.h>

#include "support/TestEnv.h"
#include "tools/ReceivedArguments.h"
#include "tools/ExternalProgram.h"
#include "tools/FileFinder.h"
#include "tools/StdShell.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <ostream>

// These PrintTo overloads let gtest print QString and QStringList values in failure messages as
// quoted text, with list items joined by '|', instead of raw bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}

namespace {

// The helper's mode argument is passed as a word of the command, so the helper prints what it
// received.
const QString helper = QStringLiteral(PM_CONSOLE_HELPER);

enum class Kind { Browser, Ftp, Graphics };

struct ArgCase {
    const char *name;
    Kind kind;
    QString command;
    // Graphics cases ignore value, because launchFor passes only the command to
    // ExternalProgram::graphics.
    QString value;          // the address (browser) or the file (FTP)
    QString program;
    QStringList arguments;
};

class ProgramArguments : public ::testing::TestWithParam<ArgCase> {};

// Picks the factory by kind. The return after the switch is reached only for a value outside the
// three enumerators.
ToolLaunch launchFor(const ArgCase &c)
{
    switch (c.kind) {
    case Kind::Browser: return ExternalProgram::browser(c.command, c.value);
    case Kind::Ftp: return ExternalProgram::ftp(c.command, c.value);
    case Kind::Graphics: return ExternalProgram::graphics(c.command);
    }
    return {};
}

// The command is split into the program and its words, then the value is filled in, and both parts
// must match exactly.
TEST_P(ProgramArguments, SplitThenFill)
{
    const ArgCase &c = GetParam();
    const ToolLaunch l = launchFor(c);
    EXPECT_EQ(l.program, c.program);
    EXPECT_EQ(l.arguments, c.arguments);
}

// Fully encoded, so the space in the path becomes %20; the cases check it arrives as one unchanged
// argument, whether appended or substituted into a word.
const QString spaced = QUrl::fromLocalFile("/home/u/My Site/~pm_a b;c.htm").toString(
    QUrl::FullyEncoded);

// A browser command without %1 gets the address appended, and an empty address adds nothing. Only
// the first %1 is filled; a later %1 stays literal. With no file, a word that is just %1 is
// dropped, while "--open=%1" keeps "--open=". A single-quoted program path with spaces stays one
// word, and an empty command gives an empty program with no arguments.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramArguments,
    ::testing::Values(
        ArgCase{"browser_address_appended", Kind::Browser, "firefox", "file:///x/a.htm",
                "firefox", {"file:///x/a.htm"}},
        ArgCase{"browser_with_options", Kind::Browser, "chromium --incognito --new-window",
                spaced, "chromium", {"--incognito", "--new-window", spaced}},
        ArgCase{"browser_no_document", Kind::Browser, "firefox -P work", "", "firefox",
                {"-P", "work"}},
        ArgCase{"browser_placeholder_inside", Kind::Browser, "br --url=%1 -x", spaced, "br",
                {"--url=" + spaced, "-x"}},
        ArgCase{"browser_quoted_program", Kind::Browser, "'/opt/My Browser/run' -a",
                "file:///a", "/opt/My Browser/run", {"-a", "file:///a"}},
        ArgCase{"ftp_file_one_argument", Kind::Ftp, "ftpc --upload %1",
                "/w/-x; rm \"it's\".htm", "ftpc", {"--upload", "/w/-x; rm \"it's\".htm"}},
        ArgCase{"ftp_only_first_placeholder", Kind::Ftp, "ftpc %1 %1", "/a b", "ftpc",
                {"/a b", "%1"}},
        ArgCase{"ftp_no_document_drops_word", Kind::Ftp, "ftpc %1 -v", "", "ftpc", {"-v"}},
        ArgCase{"graphics_without_file", Kind::Graphics, "gimp %1 -n", "", "gimp", {"-n"}},
        ArgCase{"graphics_keeps_rest_of_word", Kind::Graphics, "paint --open=%1", "",
                "paint", {"--open="}},
        ArgCase{"empty_command", Kind::Browser, "", "file:///a", "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

// The real process receives each hostile name as exactly one argument, no shell involved.
TEST(ExternalProgram, HostileNamesReachTheProgramAsOneArgument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name holds shell separators, a command substitution and both kinds of quotes, so a shell
    // parsing it would split it or run "touch pwned".
    const QString file = dir.filePath("-rf; touch pwned $(id) 'q' \"d\".htm");
    TestEnv::writeAll(file, "x");
    const QString address = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    // The helper path is single-quoted so the command splitter keeps it as one word, and "args"
    // sets the helper's mode.
    const QString quoted = QLatin1Char('\'') + helper + QStringLiteral("' args");
    // A single bracketed line proves the address reached the program as exactly one argument.
    EXPECT_EQ(runArgs(ExternalProgram::browser(quoted, address)),
              QStringLiteral("[%1]\n").arg(address));
    // "-u" is the helper's first received argument, and the raw file path fills %1 as the second.
    EXPECT_EQ(runArgs(ExternalProgram::ftp(quoted + " -u %1", file)),
              QStringLiteral("[-u]\n[%1]\n").arg(file));
    // This file is what "touch pwned" would have created.
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
    // The address opens the same file again.
    EXPECT_EQ(QUrl(address).toLocalFile(), file);
}

TEST(FileFinder, MatchesNamesWithoutFollowingLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    QDir().mkpath(root + "/site/Sub Dir");
    TestEnv::writeAll(root + "/site/index.HTM", "x");
    TestEnv::writeAll(root + "/site/Sub Dir/page.htm", "x");
    TestEnv::writeAll(root + "/site/Sub Dir/page.css", "x");
    QDir().mkpath(root + "/outside");
    TestEnv::writeAll(root + "/outside/secret.htm", "x");
    // A loop back to the top and a link out of the tree: neither is walked into.
    ASSERT_TRUE(QFile::link(root + "/site", root + "/site/Sub Dir/loop"));
    ASSERT_TRUE(QFile::link(root + "/outside", root + "/site/out"));

    std::atomic_bool cancel{false};
    QStringList found;
    // With the third field false, "*.htm" also matches index.HTM; loop and out are not walked
    // into, so neither secret.htm nor repeated paths through loop appear, and n counts the two
    // reported paths.
    const qsizetype n = FileFinder::find({root + "/site", "*.htm", false},
                                         [&](const QString &p) { found << p; }, cancel);
    found.sort();
    EXPECT_EQ(found, QStringList({root + "/site/Sub Dir/page.htm", root + "/site/index.HTM"}));
    EXPECT_EQ(n, 2);

    // Links are found by their own name.
    found.clear();
    // With true the link named "loop" is itself reported.
    FileFinder::find({root + "/site", "loop", true}, [&](const QString &p) { found << p; },
                     cancel);
    EXPECT_EQ(found, QStringList({root + "/site/Sub Dir/loop"}));

    found.clear();
    // With true, index.HTM no longer matches "*.htm", so only page.htm is reported.
    FileFinder::find({root + "/site", "*.htm", true}, [&](const QString &p) { found << p; },
                     cancel);
    EXPECT_EQ(found, QStringList({root + "/site/Sub Dir/page.htm"}));
}

TEST(FileFinder, StopsWhenCancelled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int i = 0; i < 50; ++i) TestEnv::writeAll(dir.filePath(QString::number(i)), "x");
    std::atomic_bool cancel{false};
    int calls = 0;
    // The empty pattern matches at least the first three of the 50 files. The callback raises
    // cancel on its third call, and a result of 3 shows find reports no further match and returns
    // the number it reported.
    const qsizetype n = FileFinder::find({dir.path(), "", false}, [&](const QString &) {
        if (++calls == 3) cancel = true;
    }, cancel);
    EXPECT_EQ(n, 3);
}

} // namespace
