// SPDX-License-Identifier: GPL-3.0-or-later
// Start documents, window navigation and the main window's layout keys, without windows.
#include "app/MainLayout.h"
#include "app/StartPlan.h"
#include "app/WindowList.h"
#include "app/mINI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(StartPlan, CommandLineIsOneFileFirstThenSplitAtEverySpace)
{
    QTemporaryDir dir;
    const QString spaced = dir.filePath("my page.htm");
    const QString a = dir.filePath("a.htm");
    const QString b = dir.filePath("b.htm");
    for (const QString &f : {spaced, a, b})
        touch(f);
    const auto exists = [](const QString &f) { return QFile::exists(f); };
    struct Row {
        const char *name;
        QString commandLine;
        QStringList files;
    };
    const Row rows[] = {
        {"existing path with a space opens once", spaced, {spaced}},
        {"two names, one space", a + " " + b, {a, b}},
        {"two spaces give an empty piece", a + "  " + b, {a, "", b}},
        {"quoted path is split, quotes kept", "\"" + spaced + "\"",
         {"\"" + dir.filePath("my"), "page.htm\""}},
        {"missing single file is one piece", dir.filePath("gone.htm"), {dir.filePath("gone.htm")}},
    };
    for (const Row &row : rows) {
        const StartPlan plan = StartPlan::make(row.commandLine, "3", a, exists);
        EXPECT_EQ(plan.kind(), StartPlan::Files) << row.name;
        EXPECT_EQ(plan.files(), row.files) << row.name;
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
        const StartPlan plan = StartPlan::make(QString(), row.option, row.recent0, exists);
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
    EXPECT_TRUE(WindowList::menuEntries(QString(), windows).isEmpty());
}

TEST(WindowList, TextIsShortenedToThirtyCharactersAndTagKeepsThePath)
{
    const QString path = "/home/someone/projects/website/pages/very/deep/index.htm";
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
    EXPECT_EQ(layout.placement().left, 1000);
    EXPECT_EQ(layout.placement().height, 9800);

    layout.writePlacement({1500, 1200, 9000, 7000, MainLayout::Normal});
    layout.writePlacement({0, 0, 20000, 15000, MainLayout::Maximized});
    MainLayout::Placement p = layout.placement();
    EXPECT_EQ(p.left, 1500);      // the last normal position stays
    EXPECT_EQ(p.width, 9000);
    EXPECT_EQ(p.state, MainLayout::Maximized);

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
    EXPECT_TRUE(layout.barVisible("Text"));            // missing key: shown
    mINI::WriteINI(ini, "ToolBar", "Text", "0");
    mINI::WriteINI(ini, "ToolBar", "List", "1");
    EXPECT_FALSE(layout.barVisible("Text"));
    EXPECT_TRUE(layout.barVisible("List"));
    layout.setBarVisible("List", true);
    EXPECT_EQ(mINI::GetINIString(ini, "ToolBar", "List", ""), "-1");
    EXPECT_EQ(MainLayout::twipsToPixels(1440, 96), 96);
    EXPECT_EQ(MainLayout::pixelsToTwips(96, 96), 1440);
}
