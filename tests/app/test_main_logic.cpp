// SPDX-License-Identifier: GPL-3.0-or-later
// Start documents, window navigation and the main window's layout keys, without windows.
#include "app/CommandLine.h"

#include "app/MainLayout.h"
#include "app/StartPlan.h"
#include "app/WindowList.h"
#include "base/mINI.h"
#include "base/Twips.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Creates an empty file at path, or truncates an existing one, because opening for writing is
// enough. A failed ASSERT here returns only from this helper, so the calling test carries on.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(StartPlan, EachArgumentIsOneFileRelativeToTheCurrentFolder)
{
    QTemporaryDir dir;
    const QString spaced = dir.filePath("my page.htm");
    const QString a = dir.filePath("a.htm");
    const QString b = dir.filePath("b.htm");
    for (const QString &f : {spaced, a, b})
        touch(f);
    QDir(dir.path()).mkdir("sub");
    // Passing an existence check in lets StartPlan look at the real temporary folder. Whether the
    // files exist decides how an argument is split.
    const auto exists = [](const QString &f) { return QFile::exists(f); };
    const QString cwd = dir.path();
    struct Row {
        const char *name;
        QStringList arguments;
        QStringList files;
    };
    const Row rows[] = {
        {"no arguments", {}, {}},
        {"spaced path as one argument opens once", {spaced}, {spaced}},
        {"spaced relative path and another file", {"my page.htm", "b.htm"}, {spaced, b}},
        {"relative paths resolve against the current folder", {"sub/../a.htm"}, {a}},
        {"a missing file among several stays one file", {a, "gone file.htm", b},
         {a, dir.filePath("gone file.htm"), b}},
        {"two arguments are never split", {"a.htm b.htm", "x"},
         {dir.filePath("a.htm b.htm"), dir.filePath("x")}},
        // One argument that names no file: an unquoted command line, split at single spaces.
        {"single unquoted line with two names", {"a.htm b.htm"}, {a, b}},
        {"two spaces give an empty piece", {a + "  " + b}, {a, "", b}},
        {"quoted path is split, quotes kept", {"\"my page.htm\""},
         {dir.filePath("\"my"), dir.filePath("page.htm\"")}},
        {"missing single file without a space is one piece", {"gone.htm"},
         {dir.filePath("gone.htm")}},
    };
    // Each argument is normally one path, resolved against cwd. Only a single argument that names
    // no existing file is split at single spaces, with quotes kept. So "a.htm b.htm" alone gives a
    // and b, and a double space gives an empty piece between them.
    for (const Row &row : rows)
        EXPECT_EQ(StartPlan::commandLineFiles(row.arguments, cwd, exists), row.files) << row.name;
    // Files given on the command line are opened whatever the start option says.
    const StartPlan plan = StartPlan::make({spaced, b}, "3", a, exists);
    EXPECT_EQ(plan.kind(), StartPlan::Files);
    EXPECT_EQ(plan.files(), QStringList({spaced, b}));
}

TEST(CommandLine, OptionsFilesAndErrors)
{
    struct Row {
        const char *name;
        QStringList arguments;
        CommandLine::Action action;
        QStringList files;
        bool newInstance;
        QString textHas;
    };
    const Row rows[] = {
        {"no arguments", {}, CommandLine::Run, {}, false, ""},
        {"files keep their spaces and order", {"my page.htm", "a.htm"}, CommandLine::Run,
         {"my page.htm", "a.htm"}, false, ""},
        {"new instance with a file", {"--new-instance", "a.htm"}, CommandLine::Run, {"a.htm"},
         true, ""},
        {"a file after -- may start with a dash", {"--", "-odd.htm"}, CommandLine::Run,
         {"-odd.htm"}, false, ""},
        {"long help", {"--help"}, CommandLine::Help, {}, false, "Usage: pennimore [options]"},
        {"short help names the option", {"-h"}, CommandLine::Help, {}, false, "--new-instance"},
        {"version", {"--version"}, CommandLine::Version, {}, false, "Pennimore 1."},
        {"unknown long option", {"--bogus", "a.htm"}, CommandLine::Error, {}, false,
         "Unknown option 'bogus'"},
        {"unknown short option", {"-x"}, CommandLine::Error, {}, false, "pennimore --help"},
    };
    for (const Row &row : rows) {
        // "pennimore" is prepended because the list is parsed like argv, whose first entry is the
        // program rather than an option or file.
        const CommandLine line = CommandLine::parse(QStringList{"pennimore"} + row.arguments);
        EXPECT_EQ(line.action(), row.action) << row.name;
        EXPECT_EQ(line.files(), row.files) << row.name;
        EXPECT_EQ(line.newInstance(), row.newInstance) << row.name;
        // Rows with an empty textHas check no text, since every string contains the empty string.
        EXPECT_TRUE(line.text().contains(row.textHas)) << row.name << " " << qPrintable(line.text());
    }
}

TEST(StartPlan, StartOptionWithoutCommandLine)
{
    QTemporaryDir dir;
    const QString last = dir.filePath("last.htm");
    touch(last);
    const auto exists = [](const QString &f) { return QFile::exists(f); };
    struct Row {
        const char *name;
        QString option;
        QString recent0;
        StartPlan::Kind kind;
        QStringList files;
    };
    // Options "0" to "4" map to the five kinds. "4" becomes Files only when the first recent entry
    // is non-empty and exists. Any other value, numeric or not, falls back to Nothing.
    const Row rows[] = {
        {"0 waits", "0", last, StartPlan::Nothing, {}},
        {"1 open dialog", "1", last, StartPlan::OpenDialog, {}},
        {"2 template dialog", "2", last, StartPlan::TemplateDialog, {}},
        {"3 default template", "3", last, StartPlan::DefaultTemplate, {}},
        {"4 last file", "4", last, StartPlan::Files, {last}},
        {"4 with empty recent list", "4", "", StartPlan::Nothing, {}},
        {"4 with a vanished file", "4", dir.filePath("gone.htm"), StartPlan::Nothing, {}},
        {"unknown value", "9", last, StartPlan::Nothing, {}},
        {"not a number", "x", last, StartPlan::Nothing, {}},
    };
    for (const Row &row : rows) {
        const StartPlan plan = StartPlan::make({}, row.option, row.recent0, exists);
        EXPECT_EQ(plan.kind(), row.kind) << row.name;
        EXPECT_EQ(plan.files(), row.files) << row.name;
    }
}

TEST(WindowList, LoopWrapsAroundAtBothEnds)
{
    struct Row {
        const char *name;
        int loop, selected, count, target;
    };
    // Next and Previous wrap modulo count: for example, Next from 3 of 4 gives 0 and Previous from
    // 0 gives 3. With no tabs the selection is -1 and so is the target.
    const Row rows[] = {
        {"first", WindowList::First, 2, 4, 0},
        {"last", WindowList::Last, 0, 4, 3},
        {"next in the middle", WindowList::Next, 1, 4, 2},
        {"next on the last wraps", WindowList::Next, 3, 4, 0},
        {"previous in the middle", WindowList::Previous, 2, 4, 1},
        {"previous on the first wraps", WindowList::Previous, 0, 4, 3},
        {"single tab stays", WindowList::Next, 0, 1, 0},
        {"no tab", WindowList::Next, -1, 0, -1},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(WindowList::loopTarget(row.loop, row.selected, row.count), row.target)
            << row.name;
    }
}

TEST(WindowList, MenuListsActiveCheckedAndSevenOthers)
{
    QStringList windows;
    for (int i = 1; i <= 10; ++i)
        windows.append(QStringLiteral("Unknown %1").arg(i));
    // With ten windows and "Unknown 4" active, the menu has the active window first and checked.
    // Then come the first seven others in list order, skipping the active one, so 8 entries and
    // "Unknown 9" and "Unknown 10" left out.
    const auto entries = WindowList::menuEntries("Unknown 4", windows);
    ASSERT_EQ(entries.size(), 8);
    EXPECT_EQ(entries.at(0).tag, "Unknown 4");
    EXPECT_TRUE(entries.at(0).checked);
    QStringList others;
    for (int i = 1; i < entries.size(); ++i) {
        EXPECT_FALSE(entries.at(i).checked);
        others.append(entries.at(i).tag);
    }
    EXPECT_EQ(others, QStringList({"Unknown 1", "Unknown 2", "Unknown 3", "Unknown 5",
                                   "Unknown 6", "Unknown 7", "Unknown 8"}));
    // Without an active window the menu is empty, even though windows exist.
    EXPECT_TRUE(WindowList::menuEntries(QString(), windows).isEmpty());
}

TEST(WindowList, TextIsShortenedToThirtyCharactersAndTagKeepsThePath)
{
    const QString path = "/home/someone/projects/website/pages/very/deep/index.htm";
    // The visible text is shortened to at most 30 characters but keeps the file name at its end.
    // The tag holds the full path, so the window can still be found.
    const auto entries = WindowList::menuEntries(path, {path});
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.at(0).tag, path);
    EXPECT_LE(entries.at(0).text.size(), 30);
    EXPECT_TRUE(entries.at(0).text.endsWith("index.htm"));
}

TEST(MainLayout, PlacementIsWrittenByWindowState)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    const MainLayout layout(ini);
    // With no file yet, placement() returns built-in defaults, of which left and height are
    // checked here.
    EXPECT_EQ(layout.placement().left, 1000);
    EXPECT_EQ(layout.placement().height, 9800);

    layout.writePlacement({1500, 1200, 9000, 7000, MainLayout::Normal});
    // A maximised placement records only its state. The rectangle from the earlier normal
    // placement stays, so restoring returns to 1500/9000.
    layout.writePlacement({0, 0, 20000, 15000, MainLayout::Maximized});
    MainLayout::Placement p = layout.placement();
    EXPECT_EQ(p.left, 1500);      // the last normal position stays
    EXPECT_EQ(p.width, 9000);
    EXPECT_EQ(p.state, MainLayout::Maximized);

    // This is a snapshot of the file's bytes, or an empty array if it cannot be opened. It shows
    // that the minimised write below leaves the file untouched.
    const QByteArray before = [&] {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    layout.writePlacement({5, 5, 5, 5, MainLayout::Minimized});
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);   // a minimised window writes nothing
}

TEST(MainLayout, BarsReadAnyNonZeroNumberAsShown)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    const MainLayout layout(ini);
    // A missing ToolBar key counts as shown. Afterwards "0" reads as hidden and any non-zero value
    // as shown.
    EXPECT_TRUE(layout.barVisible("Text"));            // missing key: shown
    mINI::WriteINI(ini, "ToolBar", "Text", "0");
    mINI::WriteINI(ini, "ToolBar", "List", "1");
    EXPECT_FALSE(layout.barVisible("Text"));
    EXPECT_TRUE(layout.barVisible("List"));
    // Showing a bar writes "-1", not "1". The read accepts both, because it only tests for
    // non-zero.
    layout.setBarVisible("List", true);
    EXPECT_EQ(mINI::GetINIString(ini, "ToolBar", "List", ""), "-1");
    // Twips convert at 1440 per inch, so at 96 DPI 1440 twips are 96 pixels and 96 pixels are 1440
    // twips.
    EXPECT_EQ(Twips::toPixels(1440, 96), 96);
    EXPECT_EQ(Twips::fromPixels(96, 96), 1440);
}
