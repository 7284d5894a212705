// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's settings: defaults, write order, the explorer path check, what a change
// announces, "Find".
#include "base/SettingsChanges.h"
#include "base/SettingKeys.h"
#include "base/mINI.h"
#include "editor_config/OptionsBinding.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mOptions;

namespace {

// Starts from the values read with an empty profile path, then changes fields of many kinds. The
// contains check stops a mistyped field name from silently adding a new value.
Values changed(const QString &programDir, const QString &explorerPath)
{
    Values v = read(QString(), programDir);
    const std::pair<const char *, QVariant> edits[] = {
        {"spnRecent", 1}, {"optStart", 4}, {"txtDateFormat", "yyyy-mm-dd"},
        {"chkWebOffline", false}, {"spnTagLines", 35}, {"chkEnLog", true}, {"optLog", 1},
        {"txtlogPrefix", "log_"}, {"chkTagLCase", true}, {"lblRulerColor0", 0x00C0C0C0},
        {"lblRulerColor1", 0x000000FF}, {"txtPersName", "Ann Example"},
        {"txtEmail", "ann@example.org"}, {"txtBrowserName1", "Chromium"},
        {"txtBrowser1", "/usr/bin/chromium"}, {"txtBrowserName4", "GIMP"},
        {"txtBrowser4", "/usr/bin/gimp"}, {"chkExPrevPath", true},
        {"txtExDefPath", explorerPath}, {"cboDefExt", 14}, {"optExAction", 1},
        {"chkReplaceRoot", true}, {"txtRootDir0", "/srv/www"}, {"txtPort", "8080"},
        {"txtIP", "127.0.0.1"}};
    for (const auto &[field, value] : edits) {
        EXPECT_TRUE(v.contains(field)) << field;
        v.insert(field, value);
    }
    return v;
}

} // namespace

// Every field and every section/key pair must occur once. binding() must return the very element
// held in bindings(), and nullptr for an unknown field. b.n selects the numbered key of a binding.
TEST(OptionsBinding, EachFieldBoundOnceToADeclaredKey)
{
    QSet<QString> fields, keys;
    for (const Binding &b : bindings()) {
        EXPECT_FALSE(fields.contains(b.field)) << b.field;
        fields.insert(b.field);
        const QString key = b.key->sectionName() + '/' + b.key->keyName(b.n);
        EXPECT_FALSE(keys.contains(key)) << qPrintable(key);
        keys.insert(key);
        EXPECT_EQ(binding(b.field), &b);
    }
    EXPECT_EQ(binding("txtNoSuchField"), nullptr);
}

TEST(OptionsBinding, FreshProfileGivesDefaults)
{
    QTemporaryDir dir;
    const Values v = read(dir.filePath("pmop.ini"), "/opt/pm");
    // Reading yields one value per binding, no more and no fewer.
    EXPECT_EQ(v.size(), qsizetype(bindings().size()));
    EXPECT_EQ(v["spnRecent"], 20);
    EXPECT_EQ(v["txtDateFormat"], "dd.mm.yy");
    EXPECT_EQ(v["txtSC"], "<>\"");
    // Paths are built from the program folder passed in, here "/opt/pm".
    EXPECT_EQ(v["txtLogfile"], "/opt/pm/pmlog.txt");
    EXPECT_EQ(v["txtLogFolder"], "/opt/pm/");
    EXPECT_EQ(v["txtRootDir1"], "/opt/pm/tinyweb/log");
    EXPECT_EQ(v["lblRulerColor0"], qint32(0x8000000F));
    EXPECT_EQ(v["txtDomain"], "http://127.0.0.1:8080/");
    // The dialog offers logs in the document's folder, though the work log reads "0".
    EXPECT_EQ(v["chkDocFolder"], true);
    EXPECT_EQ(v["optStart"], 0);
    EXPECT_EQ(v["chkCheckLive"], true);
}

// The spin box shows the stored number plus one: showing 1 stores "0", and a stored "9" shows as
// 10.
TEST(OptionsBinding, RecentSpinShowsStoredPlusOne)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    Values v = read(ini, dir.path());
    v["spnRecent"] = 1;
    apply(ini, dir.path(), v);
    EXPECT_EQ(mINI::GetINIString(ini, "Allg", "MaxRecent", "?"), "0");
    const Binding &recent = *binding("spnRecent");
    mINI::WriteINI(ini, "Allg", "MaxRecent", "9");
    EXPECT_EQ(read(recent, ini, dir.path()), 10);
    // Stored numbers the spin box cannot show are kept to its range (the largest overflowed).
    const std::pair<const char *, int> kept[] = {
        {"2147483647", RecentShownMax}, {"10000000", RecentShownMax}, {"499", 500}, {"-5", 1}};
    for (const auto &[stored, shown] : kept) {
        mINI::WriteINI(ini, "Allg", "MaxRecent", stored);
        EXPECT_EQ(read(recent, ini, dir.path()), shown) << stored;
    }
}

TEST(OptionsBinding, ApplyWritesAllAndReadsBackUnchanged)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    const Values v = changed(dir.path(), dir.path());
    // Reading back with a different program folder still gives the same values, so apply writes
    // every value, including those whose defaults come from the program folder.
    EXPECT_EQ(apply(ini, dir.path(), v), ApplyResult::Applied);
    EXPECT_EQ(read(ini, "/elsewhere"), v);
    EXPECT_EQ(mINI::GetINIString(ini, "Browser", "Pfad_1", ""), "/usr/bin/chromium");
    // Program rows are numbered across sections: rows 0 to 2 are Browser, row 3 is FTP_Prog, row 4
    // is Grafik and row 5 is StyleAss, so txtBrowserName4 lands in Grafik/Name_0.
    EXPECT_EQ(mINI::GetINIString(ini, "Grafik", "Name_0", ""), "GIMP");
    // lblRulerColor1 was set to 0x000000FF, which is 255.
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "RulerForeColor", ""), "255");
    EXPECT_EQ(mINI::GetINIString(ini, "Log", "Option", ""), "1");
    // A second-option number other than 1 reads as the second option and goes back as "1".
    mINI::WriteINI(ini, "Explorer", "ExOption", "7");
    EXPECT_EQ(read(*binding("optExAction"), ini, dir.path()), 1);
}

// When the explorer default path does not exist, apply returns PathMissing. Every other section is
// still written, but the Explorer and Server keys keep what the file held: DefExt stays "3" though
// 14 was chosen, and Port stays "81".
TEST(OptionsBinding, MissingExplorerPathWritesAllButExplorerAndServer)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    mINI::WriteINI(ini, "Explorer", "DefExt", "3");
    mINI::WriteINI(ini, "Server", "Port", "81");
    const Values v = changed(dir.path(), dir.filePath("gone"));
    EXPECT_EQ(apply(ini, dir.path(), v), ApplyResult::PathMissing);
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

TEST(OptionsBinding, WriteOrder)
{
    QTemporaryDir dir;
    QStringList order;
    // This overload of apply hands each section, key and value to the given writer. Recording the
    // calls gives the fixed order in which keys are written.
    apply(changed(dir.path(), dir.path()),
          [&](const QString &s, const QString &k, const QString &) { order << s + '/' + k; });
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

// Apply announces the keys whose values changed, and only to the watchers of that file.
TEST(OptionsBinding, ApplyAnnouncesWhatChanged)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    QObject context;
    int tagCase = 0, backup = 0, browserName = 0, otherFile = 0;
    // Watchers are registered per file and per key. A change to txtBrowserName2 must reach the
    // watcher of Key::BrowserName, so one key covers its numbered entries.
    SettingsChanges::watch(&context, ini, {Key::EditorTagLCase}, [&] { ++tagCase; });
    SettingsChanges::watch(&context, ini, {Key::AllgBackup}, [&] { ++backup; });
    SettingsChanges::watch(&context, ini, {Key::BrowserName}, [&] { ++browserName; });
    SettingsChanges::watch(&context, dir.filePath("other.ini"), {Key::EditorTagLCase},
                           [&] { ++otherFile; });

    Values v = read(ini, dir.path());
    v["chkTagLCase"] = true;
    v["txtBrowserName2"] = "Lynx";
    // Only keys whose stored value actually changes are announced, and only to watchers of this
    // ini file.
    ASSERT_EQ(apply(ini, dir.path(), v), ApplyResult::Applied);
    EXPECT_EQ(tagCase, 1);
    EXPECT_EQ(browserName, 1);
    EXPECT_EQ(backup, 0);
    EXPECT_EQ(otherFile, 0);

    // Written again unchanged: nothing to announce.
    apply(ini, dir.path(), v);
    EXPECT_EQ(tagCase, 1);
    v["chkTagLCase"] = false;
    apply(ini, dir.path(), v);
    EXPECT_EQ(tagCase, 2);
    EXPECT_EQ(browserName, 1);
}

// findBrowsers searches a colon-separated list of folders, and only files the owner may execute
// count as browsers. fillBrowserRows puts what was found into the first rows.
TEST(OptionsBinding, FindFillsFirstRowsWithInstalledBrowsers)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("a");
    QDir(dir.path()).mkpath("b");
    auto program = [&](const QString &path, bool executable) {
        QFile f(dir.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    };
    program("b/konqueror", true);
    program("a/firefox", false);      // not executable: not a browser we can start
    const QString path = dir.filePath("a") + ":" + dir.filePath("b");
    ProgramRowList rows;
    rows[0] = {"Old", "/old"};
    rows[1] = {"Older", "/older"};
    rows[2] = {"Third", "/third"};
    // With one browser found, row 0 gets it, row 1 is emptied and row 2 keeps its old entry.
    fillBrowserRows(rows, findBrowsers(path));
    EXPECT_EQ(rows[0], (ProgramRow{"Konqueror", dir.filePath("b/konqueror")}));
    EXPECT_EQ(rows[1], ProgramRow{});
    EXPECT_EQ(rows[2], (ProgramRow{"Third", "/third"}));

    program("b/chromium", true);
    program("a/firefox", true);
    // Once the file in folder "a" is executable too, both browsers are found, and the one in "a"
    // takes row 0.
    fillBrowserRows(rows, findBrowsers(path));
    EXPECT_EQ(rows[0].name, "Mozilla Firefox");
    EXPECT_EQ(rows[1].name, "Chromium");
}
