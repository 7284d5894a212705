// SPDX-License-Identifier: GPL-3.0-or-later
// External tools without a window: filling a command line, tooldef.ini, output line jumps.
#include <gtest/gtest.h>

#include "support/TestEnv.h"
#include "tools/ReceivedArguments.h"
#include "tools/OutputJump.h"
#include "tools/RunLine.h"
#include "tools/StdShell.h"
#include "tools/ToolDef.h"
#include "tools/ToolLaunch.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
// Joining with '|' keeps the element boundaries visible when an argument holds blanks, so ["a b",
// "c"] prints as [a b|c] rather than as three words.
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}

namespace {

// PM_CONSOLE_HELPER is a preprocessor macro naming a console helper program. The tests launch it
// and also use its folder as the expected ${Program} working folder.
const QString helper = QStringLiteral(PM_CONSOLE_HELPER);

// Builds the smallest ToolDef the launch rules need, with a fixed key "Item1" and name "T". Only
// the command, the working folder and DosFormat change from case to case; by default the folder is
// empty and DosFormat is off.
ToolDef tool(const QString &command, const QString &dir = QString(), bool dos = false)
{
    ToolDef t;
    t.key = QStringLiteral("Item1");
    t.Name = QStringLiteral("T");
    t.Command = command;
    t.Dir = dir;
    t.DosFormat = dos;
    return t;
}

} // namespace

TEST(ToolLaunch, HostileFileNamesStayOneArgument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each name carries a different kind of trouble: blanks, quotes, shell separators and
    // redirections, command substitution, a leading dash, text that looks like a placeholder,
    // non-ASCII letters with wildcards, and a backslash.
    const QStringList names = {
        QStringLiteral("my page.htm"),  QStringLiteral("it's \"quoted\".htm"),
        QStringLiteral("a;rm -rf x.htm"), QStringLiteral("$(touch pwned).htm"),
        QStringLiteral("`id` & | > <.htm"), QStringLiteral("-rf"),
        QStringLiteral("%1 %P.htm"),     QStringLiteral(u"r\u00e9sum\u00e9 *?.htm"),
        QStringLiteral("back\\slash.htm"),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // Every file gets its own folder, "dir " plus the first three characters of its name ("my
        // page.htm" gives "dir my "). This way %p, the folder, carries the same awkward characters
        // as the file.
        const QString sub = dir.filePath(QStringLiteral("dir ") + name.left(3));
        QDir().mkpath(sub);
        const QString file = sub + QLatin1Char('/') + name;
        TestEnv::writeAll(file, "x");
        // Both DosFormat settings must give the same argument list, so that flag never changes how
        // the document path is split.
        for (bool dos : {false, true}) {
            // The program path is wrapped in single quotes because it may contain blanks. %1
            // stands alone once and inside "--in=" once, and lowercase %p asks for the document's
            // folder.
            const QString command =
                QLatin1Char('\'') + helper + QStringLiteral("' args %1 --in=%1 %p");
            const ToolLaunch l =
                ToolLaunchRules::prepare(tool(command, QString(), dos), {file, QString()});
            // The quotes around the program are removed, and the path comes back exactly as
            // written.
            ASSERT_EQ(l.program, helper);
            // Each filled placeholder stays one argument with no splitting and no added quoting.
            // This holds even when the file name contains quotes, ';' or '$(...)'.
            EXPECT_EQ(l.arguments,
                      QStringList({QStringLiteral("args"), file, QStringLiteral("--in=") + file,
                                   sub}));
            // The helper's "args" mode echoes every argument after "args" in brackets on its own
            // line. This shows what the started process really received.
            const QString expected = QStringLiteral("[%1]\n[--in=%1]\n[%2]\n").arg(file, sub);
            EXPECT_EQ(runArgs(l), expected);
        }
        // "$(touch pwned)" would only have created this file if a shell had expanded one of the
        // arguments.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    }
}

TEST(ToolLaunch, CommandTable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The document's folder name contains a blank, so the %P and %p results are checked with a
    // blank in them.
    const QString docDir = dir.filePath(QStringLiteral("Web Site"));
    QDir().mkpath(docDir);
    const QString doc = docDir + QStringLiteral("/Index.htm");
    TestEnv::writeAll(doc, "x");
    // Only the project's folder is created, never site.pmp itself.
    const QString project = dir.filePath(QStringLiteral("Proj/site.pmp"));
    QDir().mkpath(dir.filePath(QStringLiteral("Proj")));
    struct Case {
        const char *name;
        QString command;
        QString document;
        QString program;
        QStringList arguments;
    };
    // The rows cover these rules. The program's spelling is kept. %P and %p both give the
    // document's folder. Every %1 is filled, even inside a word. Without a document, any word
    // holding a placeholder is dropped whole, "--in=" included. Quoted text stays one argument and
    // its inner double quotes are kept. Percent signs that are not placeholders stay as they are.
    // A blank command, or one that is only a placeholder with no document, gives no program.
    const QList<Case> cases = {
        {"wc", QStringLiteral("wc -l %1"), doc, "wc", {"-l", doc}},
        {"case kept", QStringLiteral("/Opt/Tidy.EXE -M %1"), doc, "/Opt/Tidy.EXE", {"-M", doc}},
        {"placeholders any case", QStringLiteral("t %P %p"), doc, "t", {docDir, docDir}},
        {"every %1 filled", QStringLiteral("diff %1 %1.bak"), doc, "diff", {doc, doc + ".bak"}},
        {"inside a word", QStringLiteral("t --file=%1"), doc, "t", {"--file=" + doc}},
        {"no document drops the argument", QStringLiteral("t -x %1 %P -y"), {}, "t",
         {"-x", "-y"}},
        {"no document drops a compound word", QStringLiteral("t --in=%1 z"), {}, "t", {"z"}},
        {"user shell", QStringLiteral("sh -c 'wc -l \"$1\" | head' sh %1"), doc, "sh",
         {"-c", "wc -l \"$1\" | head", "sh", doc}},
        {"quoted program", QStringLiteral("\"/opt/my tools/x\" %1"), doc, "/opt/my tools/x",
         {doc}},
        {"other percent signs stay", QStringLiteral("t 100% %d %%"), doc, "t",
         {"100%", "%d", "%%"}},
        {"empty command", QStringLiteral("  "), doc, "", {}},
        {"only a placeholder, no document", QStringLiteral("%1"), {}, "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolLaunch l = ToolLaunchRules::prepare(tool(c.command), {c.document, project});
        EXPECT_EQ(l.program, c.program);
        EXPECT_EQ(l.arguments, c.arguments);
        // The table ties error text to an empty program: an error is set exactly when no program
        // was found.
        EXPECT_EQ(l.error.isEmpty(), !c.program.isEmpty());
    }
}

TEST(ToolLaunch, WorkingFolderTable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString docDir = dir.filePath(QStringLiteral("docs"));
    const QString projDir = dir.filePath(QStringLiteral("proj"));
    QDir().mkpath(docDir);
    QDir().mkpath(projDir);
    const QString doc = docDir + QStringLiteral("/a.htm");
    TestEnv::writeAll(doc, "x");
    // ${Program} must resolve to the folder holding the helper, which is the program named in the
    // command below.
    const QString helperDir = ToolLaunchRules::folderOf(helper);
    struct Case {
        const char *name;
        QString dir;
        QString document;
        QString expected;
    };
    // Placeholder names match in any case, and ${Project} means the project file's folder. Text
    // after a placeholder is appended as written ("/../docs" is not resolved). Without a document,
    // ${Document} gives no folder. A folder that does not exist also gives an empty working folder
    // rather than an error.
    const QList<Case> cases = {
        {"document", QStringLiteral("${Document}"), doc, docDir},
        {"any case", QStringLiteral("${DOCUMENT}"), doc, docDir},
        {"project", QStringLiteral("${project}"), doc, projDir},
        {"program", QStringLiteral("${Program}"), doc, helperDir},
        {"below a placeholder", QStringLiteral("${Project}/../docs"), doc, projDir + "/../docs"},
        {"no document", QStringLiteral("${Document}"), {}, {}},
        {"missing folder", dir.filePath(QStringLiteral("gone")), doc, {}},
        {"plain folder", docDir, doc, docDir},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The second field of the context is the project file. Its folder is what ${Project}
        // resolves to.
        const ToolLaunch l = ToolLaunchRules::prepare(
            tool(QLatin1Char('\'') + helper + QStringLiteral("' %1"), c.dir),
            {c.document, projDir + QStringLiteral("/site.pmp")});
        EXPECT_EQ(l.workingDir, c.expected);
    }
}

TEST(ToolFile, DamagedFilesGiveAnEmptyOrShortList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("tooldef.ini"));
    // These two valid tool sections have no [Main] header; each case below puts its own header in
    // front of them.
    const QByteArray two = "[1]\nName=One\nCommand=wc -l %1\n[2]\nName=Two\nCommand=x\n";
    struct Case {
        const char *name;
        QByteArray text;
        int count;
    };
    // Count must be a plain non-negative number no higher than the limit: 256 rejects the whole
    // file while 200 is accepted. Only sections that exist are read, so Count=200 yields 2.
    // Reading stops at Count, so Count=1 yields 1. The binary row passes an explicit length so
    // that its embedded NUL bytes stay in the array.
    const QList<Case> cases = {
        {"no file", {}, 0},
        {"count no number", "[Main]\nCount=abc\n" + two, 0},
        {"negative count", "[Main]\nCount=-2\n" + two, 0},
        {"huge count", "[Main]\nCount=99999999999999\n" + two, 0},
        {"above the limit", "[Main]\nCount=256\n" + two, 0},
        {"count above the sections", "[Main]\nCount=200\n" + two, 2},
        {"count below the sections", "[Main]\nCount=1\n" + two, 1},
        {"missing count", two, 0},
        {"binary junk", QByteArray("\0\xff[Main]\0Count=\xff\xfe", 16), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's file is removed first. Otherwise "no file" would read what an
        // earlier row wrote.
        QFile::remove(ini);
        // An empty text means "write no file at all".
        if (!c.text.isEmpty()) TestEnv::writeAll(ini, c.text);
        EXPECT_EQ(ToolFile::LoadTools(ini).size(), c.count);
    }

    // Values out of range fall back to their defaults.
    TestEnv::writeAll(ini, "[Main]\nCount=1\n[1]\nName=A\nCommand=a\nWindow=9\nSave=-1\n");
    // Window=9 and Save=-1 are out of range and come back as 1 and 0. DosFormat is missing from
    // the section, so it takes its default of true. The key is made from the section number, so
    // [1] gives "Item1".
    const QList<ToolDef> t = ToolFile::LoadTools(ini);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].Window, 1);
    EXPECT_EQ(t[0].Save, 0);
    EXPECT_TRUE(t[0].DosFormat);
    EXPECT_EQ(t[0].key, QStringLiteral("Item1"));
}

TEST(ToolFile, SavedListReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("tooldef.ini"));
    // This old file has more sections and a Count that no longer fits. The save below must replace
    // it completely.
    TestEnv::writeAll(ini, "[Main]\nCount=9\n[7]\nName=old\n[Other]\nx=1\n");
    QList<ToolDef> tools;
    // Each field gets a different pattern over i, so a swapped, lost or misread field shows up as
    // a mismatch in at least one tool. Command mixes capitals and single quotes to test that it is
    // stored verbatim.
    for (int i = 0; i < 4; ++i) {
        ToolDef t;
        t.key = QStringLiteral("Item%1").arg(i + 1);
        t.Name = QStringLiteral("Tool %1").arg(i);
        t.Command = QStringLiteral("/Bin/T%1 -x '%1'").arg(i);
        t.Dir = QStringLiteral("${Document}");
        t.Window = i;
        t.Console = i % 2;
        t.Wait = i == 2;
        t.DosFormat = i != 1;
        t.Backup = i == 3;
        t.Save = i % 3;
        t.PromptSave = i == 0;
        t.CFilter = i ? QStringLiteral("Line %l") : QString();
        tools << t;
    }
    QList<ToolDef> withRemoved = tools;
    // A ToolDef without a key is not written. The five-entry list therefore reads back as the four
    // keyed tools, numbered again from Item1.
    withRemoved.insert(1, ToolDef{});     // removed in the dialog: no key
    ASSERT_TRUE(ToolFile::SaveTools(ini, withRemoved));
    QList<ToolDef> read = ToolFile::LoadTools(ini);
    ASSERT_EQ(read.size(), tools.size());
    for (int i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(i);
        // The whole ToolDef is compared, not only its name and command.
        EXPECT_EQ(read[i], tools[i]);
    }
    // The file is written whole: nothing of the old file is left.
    EXPECT_FALSE(TestEnv::readAll(ini).contains("old"));
    // Count holds the number of tools written, 4 and not 5. Sections are numbered from 1 in list
    // order.
    EXPECT_TRUE(TestEnv::readAll(ini).startsWith("[Main]\nCount=4\n[1]\nName=Tool 0\nCommand="));

    // At most 255 tools are written.
    QList<ToolDef> many;
    // All 300 entries carry keys, and only four keys occur, repeating. Repeated keys are still
    // written, and the list is cut off at 255 sections.
    for (int i = 0; i < 300; ++i) many << tools[i % 4];
    ASSERT_TRUE(ToolFile::SaveTools(ini, many));
    EXPECT_EQ(ToolFile::LoadTools(ini).size(), 255);
}

TEST(OutputJump, PatternTable)
{
    struct Case {
        const char *name;
        QString line;
        QString filter;
        QString file;
        int lineNo;
        int column;
    };
    // The rows cover these forms: gcc "file:line:" and "file:line:col:", the search-result form
    // "path: (line,col)", and the msvc form "file(line[,col])". In the path with ': ', only the
    // first "(8,1)" is taken, so the file keeps its inner ": ". In "copy (2)", the search-result
    // form wins over the msvc reading of "(2)". A filter matches in any case and allows a blank
    // before the number. In that case the file is the trimmed text before the match: "Error in". A
    // filter that fails to match, or has no %l, falls back to the built-in forms. A line of 0 and
    // a number too big to read both give no target.
    const QList<Case> cases = {
        {"gcc style", "src/page.htm:27: error: missing quote", {}, "src/page.htm", 27, 0},
        {"gcc with column", "page.htm:3:14: warning", {}, "page.htm", 3, 14},
        {"search result", "/w/a b/x.htm: (12,5) <p>text", {}, "/w/a b/x.htm", 12, 5},
        {"path with ': '", "/w/notes: old/x.htm: (8,1) a: (9,9)", {}, "/w/notes: old/x.htm", 8,
         1},
        {"path with '('", "/w/copy (2)/x.htm: (4,2) t", {}, "/w/copy (2)/x.htm", 4, 2},
        {"msvc style", "page.htm(14) : warning", {}, "page.htm", 14, 0},
        {"msvc with column", "C:/w/page.htm(14,3): error", {}, "C:/w/page.htm", 14, 3},
        {"filter Line %l", "Error in line 27: missing quote", "Line %l", "Error in", 27, 0},
        {"filter blank allowed", "Line 9", "line%l", "", 9, 0},
        {"filter (%l)", "page.htm(14) : warning", "(%l)", "page.htm", 14, 0},
        {"filter :%l:", "a.htm:31: x", ":%L:", "a.htm", 31, 0},
        {"filter not matching, form does", "a.htm:5: x", "Line %l", "a.htm", 5, 0},
        {"filter without %l", "a.htm:5: x", "Line", "a.htm", 5, 0},
        {"no number", "Exitcode: 0", {}, {}, 0, 0},
        {"plain text", "hello world (yes)", {}, {}, 0, 0},
        {"empty", "", {}, {}, 0, 0},
        {"line zero", "a.htm:0: x", {}, {}, 0, 0},
        {"number too large", "a.htm:99999999999999: x", {}, {}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const JumpTarget t = OutputJump::parse(c.line, c.filter);
        EXPECT_EQ(t.line, c.lineNo);
        // The file and column are only defined once a line was found, so they are compared only
        // then.
        if (c.lineNo > 0) {
            EXPECT_EQ(t.file, c.file);
            EXPECT_EQ(t.column, c.column);
        }
    }
}

TEST(RunLine, OpenOrStartTable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("my page.htm"));
    TestEnv::writeAll(page, "x");
    struct Case {
        const char *name;
        QString line;
        RunPlan::Kind kind;
        QString target;
        QString program;
        QStringList arguments;
    };
    const QList<Case> cases = {
        {"blank", QStringLiteral("   "), RunPlan::Nothing, {}, {}, {}},
        {"web address", QStringLiteral("https://example.org/?q=a b"), RunPlan::Open,
         "https://example.org/?q=a b", {}, {}},
        {"www", QStringLiteral(" www.example.org "), RunPlan::Open, "www.example.org", {}, {}},
        {"mail", QStringLiteral("mailto:a@example.org"), RunPlan::Open, "mailto:a@example.org",
         {}, {}},
        {"folder", dir.path(), RunPlan::Open, dir.path(), {}, {}},
        {"document with blanks", page, RunPlan::Open, page, {}, {}},
        {"home", QStringLiteral("~"), RunPlan::Open, QDir::homePath(), {}, {}},
        {"program", helper, RunPlan::Start, {}, helper, {}},
        {"command line", QStringLiteral("wc -l 'a b' $(x)"), RunPlan::Start, {}, "wc",
         {"-l", "a b", "$(x)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RunPlan p = RunLine::plan(c.line);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.target, c.target);
        EXPECT_EQ(p.program, c.program);
        EXPECT_EQ(p.arguments, c.arguments);
    }
}
