// SPDX-License-Identifier: GPL-3.0-or-later
// helpfiles.ini, the default help of a file type, the Help menu and what "Help" opens.
#include "base/mINI.h"
#include "editor_config/HelpFiles.h"
#include "editor_config/HelpRequest.h"

#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mHelpFiles;

namespace {

// The key is left empty. Fields follow the order name, key, file, helpfor, usehelp, as the literal
// entries compared further down show.
HelpEntry entry(const char *name, const char *file, int helpfor, bool usehelp)
{
    return {name, QString(), file, qint16(helpfor), usehelp};
}

QString writeEntries(const QTemporaryDir &dir, QList<HelpEntry> entries)
{
    // Keys Item1, Item2, and so on are assigned in list order, because writeHelpFiles drops an
    // entry whose key is empty.
    for (int i = 0; i < entries.size(); ++i) entries[i].key = "Item" + QString::number(i + 1);
    const QString ini = dir.filePath("helpfiles.ini");
    EXPECT_TRUE(writeHelpFiles(ini, entries));
    return ini;
}

} // namespace

// FindDefHelp returns the file of the first entry that has the requested type and usehelp set. It
// returns an empty string when no entry matches or the ini file does not exist.
TEST(HelpFiles, FindDefHelpTakesFirstMarkedEntryOfTheType)
{
    QTemporaryDir dir;
    const QString ini = writeEntries(dir, {
        entry("CSS not default", "/h/css-old.chm", 3, false),
        entry("HTML ref", "/h/html.chm", 0, true),
        entry("CSS ref", "/h/css.html", 3, true),
        entry("HTML second", "/h/html2.chm", 0, true),
        entry("SQL", "/h/sql.hlp", 11, true),
    });
    struct Row {
        const char *name;
        int type;
        const char *file;
    };
    const Row rows[] = {
        {"first of two defaults wins", 0, "/h/html.chm"},
        {"unchecked entry is skipped", 3, "/h/css.html"},
        {"last section is reached", 11, "/h/sql.hlp"},
        {"no entry for the type", 12, ""},
    };
    // For type 0 both HTML entries are marked, and the earlier one wins. For type 3 the unmarked
    // CSS entry comes first and is passed over.
    for (const Row &r : rows) EXPECT_EQ(FindDefHelp(ini, r.type), r.file) << r.name;
    EXPECT_EQ(FindDefHelp(dir.filePath("none.ini"), 0), "");
}

// Given keys only decide whether an entry is kept. Kept entries are written as sections "1", "2"
// in list order, and reading renumbers their keys Item1, Item2, even though the first was given
// Item7.
TEST(HelpFiles, WrittenWholeAndReadBack)
{
    QTemporaryDir dir;
    QList<HelpEntry> entries = {entry("A", "/a.chm", 9, true), entry("B", "/b.html", 0, false),
                                entry("Removed", "/r", 0, false)};
    entries[0].key = "Item7";
    entries[1].key = "Item1";
    const QString ini = dir.filePath("helpfiles.ini");
    ASSERT_TRUE(writeHelpFiles(ini, entries));   // the third has no key: removed
    // count in [main] holds the number of kept entries, not the length of the list passed in.
    EXPECT_EQ(mINI::GetINIString(ini, "main", "count", ""), "2");
    EXPECT_EQ(mINI::GetINIString(ini, "1", "usehelp", ""), "1");
    EXPECT_EQ(mINI::GetINIString(ini, "2", "helpfor", ""), "0");
    const QList<HelpEntry> back = readHelpFiles(ini);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], (HelpEntry{"A", "Item1", "/a.chm", 9, true}));
    EXPECT_EQ(back[1], (HelpEntry{"B", "Item2", "/b.html", 0, false}));
}

// Each entry gives one menu item. An entry without a name gives an item that is not visible, and a
// missing file still gives one hidden item.
TEST(HelpFiles, HelpMenuHidesFirstItemWithoutName)
{
    QTemporaryDir dir;
    const QString ini = writeEntries(dir, {entry("", "/one.chm", 0, false),
                                           entry("Two", "/two.chm", 0, false),
                                           entry("Three", "/three.html", 0, false)});
    const QList<HelpMenuItem> items = LoadHelpMenu(ini);
    ASSERT_EQ(items.size(), 3);
    EXPECT_FALSE(items[0].visible);
    EXPECT_TRUE(items[1].visible);
    EXPECT_EQ(items[1].caption, "Two");
    EXPECT_EQ(items[2].file, "/three.html");
    const QList<HelpMenuItem> none = LoadHelpMenu(dir.filePath("none.ini"));
    ASSERT_EQ(none.size(), 1);
    EXPECT_FALSE(none[0].visible);
}

// A stored count is kept to a range: an oversized count yields exactly MaxHelpEntries entries, and
// a negative count yields none.
TEST(HelpFiles, ImplausibleCountIsBounded)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("helpfiles.ini");
    TestEnv::writeAll(ini, "[main]\ncount=2000000000\n[1]\nname=x\n");
    EXPECT_EQ(readHelpFiles(ini).size(), MaxHelpEntries);
    EXPECT_EQ(FindDefHelp(ini, 5), "");
    TestEnv::writeAll(ini, "[main]\ncount=-3\n");
    EXPECT_TRUE(readHelpFiles(ini).isEmpty());
}

// newItemKey returns the lowest unused ItemN: with Item1 and Item3 taken, the gap Item2 is
// returned.
TEST(HelpFiles, NewKeyIsUnused)
{
    QList<HelpEntry> entries = {entry("a", "", 0, false), entry("b", "", 0, false)};
    entries[0].key = "Item1";
    entries[1].key = "Item3";
    EXPECT_EQ(newItemKey(entries), "Item2");
}

// The action depends on the default help's extension, matched without regard to case, on whether
// the file lies under our own help folder, and on whether a word was found.
TEST(DisplayHelp, DecisionByFileKindAndWord)
{
    using mHelp::HelpAction;
    const QString ours = "/opt/pm/help/";
    struct Row {
        const char *name;
        const char *defHelp;
        const char *word;
        HelpAction action;
        const char *anchor;
    };
    // An .hlp or .chm file with a word gets a keyword lookup, and with no word it is opened whole.
    // A web page is always opened whole. Our own page opens at the word as its anchor.
    const Row rows[] = {
        {"no default help", "", "table", HelpAction::Nothing, ""},
        {"hlp with word", "/r/HTML.HLP", "table", HelpAction::KeywordLookup, "table"},
        {"chm with word", "/r/css.Chm", "color", HelpAction::KeywordLookup, "color"},
        {"chm on an empty line", "/r/css.chm", "", HelpAction::OpenFile, ""},
        {"web page whatever the word", "/r/ref.html", "table", HelpAction::OpenFile, ""},
        {"our help at the word", "/opt/pm/help/pennimore.html", "Options",
         HelpAction::OpenAtWord, "Options"},
        {"our help without word", "/opt/pm/help/pennimore.html", "", HelpAction::OpenFile, ""},
    };
    for (const Row &r : rows) {
        const mHelp::HelpRequest q = mHelp::DisplayHelp(r.defHelp, r.word, ours);
        EXPECT_EQ(q.action, r.action) << r.name;
        EXPECT_EQ(q.anchor, r.anchor) << r.name;
        // With no action, the file is not compared.
        if (r.action != HelpAction::Nothing) {
            EXPECT_EQ(q.file, r.defHelp) << r.name;
        }
    }
}

// Columns count from zero. A caret just after a word still finds it. The hyphen splits
// "font-size", so column 5 lands in "size". A column past the end finds the last word.
TEST(DisplayHelp, WordAtCaret)
{
    struct Row {
        const char *name;
        const char *line;
        int column;
        const char *word;
    };
    const Row rows[] = {
        {"inside a word", "<table border=1>", 3, "table"},
        {"just after a word", "<table border", 6, "table"},
        {"on the first letter", "font-size", 5, "size"},
        {"blank between words", "a  b", 2, ""},
        {"empty line", "", 0, ""},
        {"column past the end", "word", 40, "word"},
    };
    for (const Row &r : rows) EXPECT_EQ(mHelp::wordAt(r.line, r.column), r.word) << r.name;
    // A context number becomes its anchor as "ctx" followed by the number.
    EXPECT_EQ(mHelp::contextAnchor(21), "ctx21");
}
