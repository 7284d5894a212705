// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the file commands: recent files, templates, dates, titles, preview files.
#include "base/mINI.h"
#include "documents/DocText.h"
#include "documents/PreviewRules.h"
#include "documents/RecentFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Paths /w/f<from>.htm through /w/f<to>.htm, both ends included: files(1, 3) gives f1, f2 and f3.
QStringList files(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i) l << QStringLiteral("/w/f%1.htm").arg(i);
    return l;
}

TEST(RecentFiles, NewestFirstAndMovedEntriesKeepTheOthersInOrder)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("pmop.ini"));
    // MaxRecent 19 gives 20 slots, so after 25 updates, each putting its path first, the list
    // holds f25 down to f6 and f1 to f5 have dropped off.
    mINI::WriteINI(ini, QStringLiteral("Allg"), QStringLiteral("MaxRecent"), QStringLiteral("19"));
    for (const QString &f : files(1, 25)) RecentFiles::Update(ini, f);

    QStringList expected;
    for (int i = 25; i >= 6; --i) expected << QStringLiteral("/w/f%1.htm").arg(i);
    ASSERT_EQ(RecentFiles::Read(ini), expected);

    // Reopening the 10th entry (f16) puts it first; the rest keep their order, and the last
    // key keeps its value because only the non-empty slots are written.
    RecentFiles::Update(ini, QStringLiteral("/w/f16.htm"));
    // f16 sits at index 9 (25 - 16); removing and prepending it gives f16, f25 to f17, f15 to f6,
    // and appending f6 then removing index 19 leaves those 20 entries ending in f7, f6.
    QStringList moved = expected;
    moved.removeAt(9);
    moved.prepend(QStringLiteral("/w/f16.htm"));
    moved.append(expected.last());
    moved.removeAt(19);
    EXPECT_EQ(RecentFiles::Read(ini), moved);

    // A path differing only in case moves the entry and takes the new spelling.
    RecentFiles::Update(ini, QStringLiteral("/W/F20.HTM"));
    const QStringList after = RecentFiles::Read(ini);
    EXPECT_EQ(after.first(), QStringLiteral("/W/F20.HTM"));
    EXPECT_EQ(after.filter(QStringLiteral("f20"), Qt::CaseInsensitive).size(), 1);
}

// A count from the settings file drives the list's loops: a huge one is held to the most
// the options dialog offers (the largest made the loop counter overflow and never end).
TEST(RecentFiles, HugeMaxRecentIsHeldToTheLimit)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("pmop.ini"));
    // The padded 4000 clamps instead of counting as zero, so the spaces are accepted; with 499
    // passing unchanged, MaxRecentLimit lies between 499 and 3999.
    for (const char *stored : {"2147483647", "10000000", "  4000 "}) {
        SCOPED_TRACE(stored);
        mINI::WriteINI(ini, QStringLiteral("Allg"), QStringLiteral("MaxRecent"),
                       QString::fromLatin1(stored));
        EXPECT_EQ(RecentFiles::MaxRecent(ini), RecentFiles::MaxRecentLimit);
        RecentFiles::Update(ini, QStringLiteral("/w/a.htm"));
        const QStringList entries = RecentFiles::Read(ini);
        // Read returns every slot, empty ones included, so one update still yields MaxRecentLimit
        // + 1 entries.
        EXPECT_EQ(entries.size(), RecentFiles::MaxRecentLimit + 1);
        EXPECT_EQ(entries.first(), QStringLiteral("/w/a.htm"));
    }
    mINI::WriteINI(ini, QStringLiteral("Allg"), QStringLiteral("MaxRecent"),
                   QStringLiteral("499"));
    EXPECT_EQ(RecentFiles::MaxRecent(ini), 499);
}

TEST(RecentFiles, RemoveAllThenOpenLeavesOneEntryAtTheHead)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("pmop.ini"));
    for (const QString &f : files(1, 5)) RecentFiles::Update(ini, f);
    RecentFiles::RemoveAll(ini);
    // Joining to an empty string shows every slot was blanked while the slots themselves remain.
    EXPECT_EQ(RecentFiles::Read(ini).join(QString()), QString());
    RecentFiles::Update(ini, QStringLiteral("/w/new.htm"));
    // Without a MaxRecent key the list has 20 slots, and the new path takes the first.
    QStringList expected(20);
    expected[0] = QStringLiteral("/w/new.htm");
    EXPECT_EQ(RecentFiles::Read(ini), expected);
}

TEST(RecentFiles, RemoveNotExistingLeavesGapsAndDropDownListsProjectsFirst)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("pmop.ini"));
    const QString existing = dir.filePath(QStringLiteral("a.htm"));
    const QString project = dir.filePath(QStringLiteral("site.PMP"));
    // Opening WriteOnly creates each file empty, and QFile closes it at the end of the loop body,
    // so both exist before the updates.
    for (const QString &f : {existing, project}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RecentFiles::Update(ini, existing);
    RecentFiles::Update(ini, QStringLiteral("/nowhere/gone.htm"));
    RecentFiles::Update(ini, project);

    // The drop-down puts project files first, here site.PMP with its upper-case extension, then
    // the rest in list order; projectCount marks where projects end.
    const RecentFiles::DropDownOrder order = RecentFiles::OrderForDropDown(RecentFiles::Read(ini));
    EXPECT_EQ(order.paths, QStringList({project, QStringLiteral("/nowhere/gone.htm"), existing}));
    EXPECT_EQ(order.projectCount, 1);

    RecentFiles::RemoveNotExisting(ini);
    const QStringList left = RecentFiles::Read(ini);
    // The missing path's slot is blanked in place, so the entries after it keep their positions.
    EXPECT_EQ(left.mid(0, 3), QStringList({project, QString(), existing}));
}

TEST(RecentFiles, MaxRecentThatIsNoNumberCountsAsZero)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("pmop.ini"));
    // A MaxRecent that doesn't parse counts as zero, leaving one slot, so the second update pushes
    // /a out.
    mINI::WriteINI(ini, QStringLiteral("Allg"), QStringLiteral("MaxRecent"), QStringLiteral("x"));
    RecentFiles::Update(ini, QStringLiteral("/a"));
    RecentFiles::Update(ini, QStringLiteral("/b"));
    EXPECT_EQ(RecentFiles::Read(ini), QStringList({QStringLiteral("/b")}));
}

TEST(DocText, DateAndTimePatterns)
{
    // 4 March 2007, 09:05:07. mm is the month except after hh, where it means minutes; nn is
    // always minutes, single letters drop the leading zero, upper case works the same and brackets
    // pass through.
    const QDateTime m(QDate(2007, 3, 4), QTime(9, 5, 7));
    struct Row { const char *pattern; const char *out; } rows[] = {
        {"dd.mm.yy", "04.03.07"}, {"hh:nn:ss", "09:05:07"}, {"yyyy", "2007"},
        {"d/m/yyyy", "4/3/2007"}, {"hh:mm", "09:05"}, {"DD.MM.YYYY", "04.03.2007"},
        {"yyyy-mm-dd hh:nn", "2007-03-04 09:05"}, {"[dd]", "[04]"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(DocText::FormatDateTime(QString::fromLatin1(r.pattern), m),
                  QString::fromLatin1(r.out)) << r.pattern;
}

TEST(DocText, TitleAndIndent)
{
    // Tags match in any case; line breaks and spaces inside the title fold to single spaces, the
    // ends are trimmed and &amp; stays as written.
    EXPECT_EQ(DocText::RawTitle(QStringLiteral("<HTML><TITLE>\r\n  My &amp;\r\n page </Title>")),
              QStringLiteral("My &amp; page"));
    EXPECT_EQ(DocText::RawTitle(QStringLiteral("<title>open")), QString());
    EXPECT_EQ(DocText::RawTitle(QStringLiteral("no title")), QString());
    // Indent counts leading spaces only; a tab first gives 0 though spaces follow it.
    EXPECT_EQ(DocText::Indent(QStringLiteral("    ")), 4);
    EXPECT_EQ(DocText::Indent(QStringLiteral("  <p>")), 2);
    EXPECT_EQ(DocText::Indent(QStringLiteral("\t  <p>")), 0);
}

TEST(PreviewRules, FileNames)
{
    // The preview file sits beside the page with ~pm_ before its name, spaces kept.
    EXPECT_EQ(PreviewRules::PreviewFileFor(QStringLiteral("/site/a b.htm")),
              QStringLiteral("/site/~pm_a b.htm"));
}

TEST(PreviewRules, Addresses)
{
    PreviewRules::AddressInput in;
    in.previewFile = QStringLiteral("/site/sub dir/~pm_a.htm");
    in.psRootDir = QStringLiteral("/site/");
    in.psServerAdd = QStringLiteral("http://example.test/");
    in.serverRoot = QStringLiteral("/site");
    in.serverAddress = QStringLiteral("http://127.0.0.1/");

    // Offline and with no server replacement, the address is the file path with the space as %20.
    in.offlineSetting = true;
    PreviewRules::Address a = PreviewRules::AddressFor(in);
    EXPECT_EQ(a.address, QStringLiteral("/site/sub%20dir/~pm_a.htm"));
    EXPECT_FALSE(a.online);
    EXPECT_TRUE(a.plainFile);

    // serverRoot at the start of the path is swapped for serverAddress, and the result counts as
    // online even with offlineSetting still true.
    in.serverReplace = true;   // no project: the local server
    a = PreviewRules::AddressFor(in);
    EXPECT_EQ(a.address, QStringLiteral("http://127.0.0.1/sub%20dir/~pm_a.htm"));
    EXPECT_TRUE(a.online);

    // An open project uses psReplaceRoot, psRootDir and psServerAdd instead: unset, the file is
    // shown; set, psRootDir is swapped for psServerAdd.
    in.projectOpen = true;     // a project without its server option shows the file
    a = PreviewRules::AddressFor(in);
    EXPECT_TRUE(a.plainFile);
    in.psReplaceRoot = true;
    a = PreviewRules::AddressFor(in);
    EXPECT_EQ(a.address, QStringLiteral("http://example.test/sub%20dir/~pm_a.htm"));
    EXPECT_TRUE(a.online);
    // ShowsAlready is true for the address itself and false for another page on the same server.
    EXPECT_TRUE(PreviewRules::ShowsAlready(a.address, a));
    EXPECT_FALSE(PreviewRules::ShowsAlready(QStringLiteral("http://example.test/x.htm"), a));
    EXPECT_TRUE(a.fallbackReason.isEmpty());
}

TEST(PreviewRules, AServerAddressThatCannotShowTheFileFallsBackToTheDiskAndSaysWhy)
{
    struct Row {
        const char *name;
        bool project;
        QString address;
        QString root;
        QString reason;   // part of the reason; "" when the server address is used
    } rows[] = {
        {"options without an address", false, "", "/site", "No server address is set"},
        {"blank address", false, "  ", "/site", "No server address is set"},
        {"project without an address", true, "", "/site/", "project names no server address"},
        {"outside the options' root", false, "http://127.0.0.1/", "/other", "outside"},
        {"outside the project's root", true, "http://h/", "/site/sub", "outside"},
        {"a root that only begins alike", false, "http://h/", "/si", "outside"},
        {"inside", true, "http://h/", "/site", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PreviewRules::AddressInput in;
        in.previewFile = QStringLiteral("/site/page one.htm");
        in.projectOpen = row.project;
        (row.project ? in.psReplaceRoot : in.serverReplace) = true;
        (row.project ? in.psServerAdd : in.serverAddress) = row.address;
        (row.project ? in.psRootDir : in.serverRoot) = row.root;
        // A root matches only as a whole folder: "/si" is a string prefix of /site/page one.htm
        // yet falls back, while "/site" and "/site/" both match; an address of only spaces counts
        // as unset.
        const PreviewRules::Address a = PreviewRules::AddressFor(in);
        if (row.reason.isEmpty()) {
            EXPECT_EQ(a.address, QStringLiteral("http://h/page%20one.htm"));
            EXPECT_TRUE(a.fallbackReason.isEmpty());
            continue;
        }
        // Each fallback shows the file from disk with the space encoded and a reason naming the
        // cause.
        EXPECT_TRUE(a.plainFile);
        EXPECT_EQ(a.address, QStringLiteral("/site/page%20one.htm"));
        EXPECT_TRUE(a.fallbackReason.contains(row.reason)) << a.fallbackReason.toStdString();
    }
}

TEST(PreviewRules, PlainFileCountsAsShownByItsName)
{
    PreviewRules::AddressInput in;
    in.previewFile = QStringLiteral("/site/~pm_a b.htm");
    // With only the preview file set, the address is the plain file.
    const PreviewRules::Address a = PreviewRules::AddressFor(in);
    EXPECT_TRUE(PreviewRules::ShowsAlready(
        PreviewRules::NavigationUrl(a, in.previewFile), a));
    EXPECT_TRUE(PreviewRules::ShowsAlready(QStringLiteral("file:///site/~pm_a b.htm"), a));
    EXPECT_FALSE(PreviewRules::ShowsAlready(QStringLiteral("http://h/~pm_a%20b.htm"), a));
    EXPECT_FALSE(PreviewRules::ShowsAlready(QStringLiteral("file:///site/other.htm"), a));
    EXPECT_FALSE(PreviewRules::ShowsAlready(QString(), a));
}

} // namespace
