// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's settings: defaults, write order, the explorer path check, "Find".
#include "base/mINI.h"
#include "editor_config/OptionsData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mOptions;

namespace {

// Builds a profile that differs from defaults(programDir) in fields of every section applyOptions
// writes. The caller picks the explorer default path, so one test can pass an existing folder and
// another a missing one.
OptionsData changed(const QString &programDir, const QString &explorerPath)
{
    OptionsData d = defaults(programDir);
    d.recentShown = 1;
    d.start = 4;
    d.dateFormat = "yyyy-mm-dd";
    d.webOffline = false;
    d.tagLines = 35;
    d.enLog = true;
    d.logOption = 1;
    d.logPrefix = "log_";
    d.tagLCase = true;
    d.rulerBackColor = 0x00C0C0C0;
    d.rulerForeColor = 0x000000FF;
    d.persName = "Ann Example";
    d.email = "ann@example.org";
    // The row index picks the section. As ApplyWritesAllAndReadsBackUnchanged checks, row 1 is
    // written as Browser Pfad_1 and row 4 as Grafik Name_0 and Pfad_0.
    d.programs[1] = {"Chromium", "/usr/bin/chromium"};
    d.programs[4] = {"GIMP", "/usr/bin/gimp"};
    d.exPrevPath = true;
    d.exDefPath = explorerPath;
    d.defExt = 14;
    d.exOption = 1;
    d.replaceRoot = true;
    d.rootDir = "/srv/www";
    d.port = "8080";
    d.ip = "127.0.0.1";
    return d;
}

} // namespace

// No file exists at that path, so every value is a default. The program folder is given without a
// trailing slash, yet the result equals defaults("/opt/pm/"), so paths built from it come out as
// "/opt/pm/pmlog.txt" and not "/opt/pmpmlog.txt".
TEST(OptionsData, FreshProfileGivesDefaults)
{
    QTemporaryDir dir;
    const OptionsData d = readOptions(dir.filePath("pmop.ini"), "/opt/pm");
    EXPECT_EQ(d.recentShown, 20);
    EXPECT_EQ(d.dateFormat, "dd.mm.yy");
    EXPECT_EQ(d.scExcept, "<>\"");
    EXPECT_EQ(d.logFile, "/opt/pm/pmlog.txt");
    EXPECT_EQ(d.logFolder, "/opt/pm/");
    EXPECT_EQ(d.logDir, "/opt/pm/tinyweb/log");
    // 0x8000000F does not fit a positive qint32. The cast makes the expected value the same
    // negative number, -2147483633, that the field holds.
    EXPECT_EQ(d.rulerBackColor, qint32(0x8000000F));
    EXPECT_EQ(d.domain, "http://127.0.0.1:8080/");
    EXPECT_EQ(d, defaults("/opt/pm/"));
}

// The spin box shows the stored number plus one: showing 1 writes "0", and a stored "9" is read as
// 10.
TEST(OptionsData, RecentSpinShowsStoredPlusOne)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    OptionsData d = defaults(dir.path());
    d.recentShown = 1;
    applyOptions(ini, d);
    EXPECT_EQ(mINI::GetINIString(ini, "Allg", "MaxRecent", "?"), "0");
    mINI::WriteINI(ini, "Allg", "MaxRecent", "9");
    EXPECT_EQ(readOptions(ini, dir.path()).recentShown, 10);
    // Stored numbers the spin box cannot show are kept to its range (the largest overflowed).
    const std::pair<const char *, int> kept[] = {
        {"2147483647", RecentShownMax}, {"10000000", RecentShownMax}, {"499", 500}, {"-5", 1}};
    // Each pass overwrites the same key, so every read sees only that case's text, and streaming
    // the stored text names a failing case. "2147483647" plus one would overflow an int, "499"
    // plus one is 500, and "-5" is raised to 1.
    for (const auto &[stored, shown] : kept) {
        mINI::WriteINI(ini, "Allg", "MaxRecent", stored);
        EXPECT_EQ(readOptions(ini, dir.path()).recentShown, shown) << stored;
    }
}

// Reading back with a different program folder still gives d. Every field, paths included, was
// written, so none falls back to a default built from that folder.
TEST(OptionsData, ApplyWritesAllAndReadsBackUnchanged)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    const OptionsData d = changed(dir.path(), dir.path());
    EXPECT_EQ(applyOptions(ini, d), ApplyResult::Applied);
    EXPECT_EQ(readOptions(ini, "/elsewhere"), d);
    EXPECT_EQ(mINI::GetINIString(ini, "Browser", "Pfad_1", ""), "/usr/bin/chromium");
    EXPECT_EQ(mINI::GetINIString(ini, "Grafik", "Name_0", ""), "GIMP");
    // 0x000000FF is written as a decimal number.
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "RulerForeColor", ""), "255");
}

// The explorer path is checked before the Explorer and Server keys are written. When the path is
// missing, the earlier sections are still written, keys seeded in Explorer and Server keep their
// values, and keys absent there stay absent.
TEST(OptionsData, MissingExplorerPathWritesAllButExplorerAndServer)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    // Seeded so that untouched keys can be told apart from rewritten ones.
    mINI::WriteINI(ini, "Explorer", "DefExt", "3");
    mINI::WriteINI(ini, "Server", "Port", "81");
    // Nothing creates "gone", so the explorer path does not exist.
    const OptionsData d = changed(dir.path(), dir.filePath("gone"));
    EXPECT_EQ(applyOptions(ini, d), ApplyResult::PathMissing);
    EXPECT_EQ(mINI::GetINIString(ini, "Allg", "Start", ""), "4");
    EXPECT_EQ(mINI::GetINIString(ini, "Log", "Prefix", ""), "log_");
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "TagLCase", ""), "1");
    EXPECT_EQ(mINI::GetINIString(ini, "Pers", "Email", ""), "ann@example.org");
    EXPECT_EQ(mINI::GetINIString(ini, "Grafik", "Pfad_0", ""), "/usr/bin/gimp");
    EXPECT_EQ(mINI::GetINIString(ini, "Explorer", "DefExt", ""), "3");
    EXPECT_EQ(mINI::GetINIString(ini, "Explorer", "DefPath", "absent"), "absent");
    EXPECT_EQ(mINI::GetINIString(ini, "Server", "Port", ""), "81");
    EXPECT_EQ(mINI::GetINIString(ini, "Server", "Root", "absent"), "absent");
}

// The callback overload of applyOptions hands each section, key and value to the caller instead of
// a file. Recording "section/key" pins the full order, including the Allg keys LCFiles, PicDim and
// AltText that sit between Editor keys.
TEST(OptionsData, WriteOrder)
{
    QTemporaryDir dir;
    QStringList order;
    applyOptions(changed(dir.path(), dir.path()),
                 [&](const QString &s, const QString &k, const QString &) {
                     order << s + '/' + k;
                 });
    const QStringList expected = {
        "Allg/MaxRecent", "Allg/Start", "Allg/SCExcept", "Allg/GraphExt", "Allg/Offline",
        "Allg/DateFormat", "Allg/TimeFormat", "Allg/Backup", "Log/Enable", "Log/Filename",
        "Log/StatBar", "Log/Folder", "Log/Option", "Log/DocFolder", "Log/Prefix",
        "Editor/TooltipsFile", "Editor/IntelliSense", "Editor/ConvSpChar", "Editor/NewLine",
        "Allg/LCFiles", "Allg/PicDim", "Allg/AltText", "Editor/RulerVisible",
        "Editor/RulerBackColor", "Editor/RulerForeColor", "Editor/TagLCase",
        "Settings/CboLines", "Browser/Pfad_0", "Browser/Name_0", "Browser/Pfad_1",
        "Browser/Name_1", "Browser/Pfad_2", "Browser/Name_2", "FTP_Prog/Pfad_0",
        "FTP_Prog/Name_0", "Grafik/Pfad_0", "Grafik/Name_0", "StyleAss/Pfad_0",
        "StyleAss/Name_0", "Pers/Name", "Pers/Email", "Pers/Homepage", "Explorer/PrevPath",
        "Explorer/DefPath", "Explorer/DefExt", "Explorer/LastType", "Explorer/OpenOp",
        "Explorer/ExOption", "Server/Replace", "Server/Root", "Server/Address",
        "Server/LogDir", "Server/Port", "Server/IP", "Check/Live", "Check/Rules"};
    EXPECT_EQ(order, expected);
}

// findBrowsers searches a colon-separated list of folders in the form of PATH, and fillBrowserRows
// puts what it finds into the first browser rows.
TEST(OptionsData, FindFillsFirstRowsWithInstalledBrowsers)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("a");
    QDir(dir.path()).mkpath("b");
    // Writes a small shell script; only the owner-execute bit decides whether findBrowsers counts
    // it.
    auto program = [&](const QString &path, bool executable) {
        QFile f(dir.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    };
    program("b/konqueror", true);
    program("a/firefox", false);      // not executable: not a browser we can start
    // Folder a is searched before folder b.
    const QString path = dir.filePath("a") + ":" + dir.filePath("b");
    OptionsData d = defaults(dir.path());
    d.programs[0] = {"Old", "/old"};
    d.programs[1] = {"Older", "/older"};
    d.programs[2] = {"Third", "/third"};
    // First pass: only konqueror qualifies. It takes row 0, row 1 is emptied, and row 2 keeps its
    // old entry.
    fillBrowserRows(d, findBrowsers(path));
    EXPECT_EQ(d.programs[0], (ProgramRow{"Konqueror", dir.filePath("b/konqueror")}));
    EXPECT_EQ(d.programs[1], ProgramRow{});
    EXPECT_EQ(d.programs[2], (ProgramRow{"Third", "/third"}));

    // Second pass: firefox becomes executable and chromium appears. The names shown come from
    // findBrowsers, not from the file names, so "firefox" becomes "Mozilla Firefox".
    program("b/chromium", true);
    program("a/firefox", true);
    fillBrowserRows(d, findBrowsers(path));
    EXPECT_EQ(d.programs[0].name, "Mozilla Firefox");
    EXPECT_EQ(d.programs[1].name, "Chromium");
}
