// SPDX-License-Identifier: GPL-3.0-or-later
// The journal files: what is written comes back, damaged files are refused, ended runs only.
#include "documents/JournalStore.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Returns only the permission bits of the file's mode, such as 0600, or -1 when stat fails, so a
// missing file never equals an expected mode.
int modeOf(const QString &path)
{
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // Masking with 0777 drops the file-type bits and the setuid, setgid and sticky bits, so the
    // result can be compared directly with an octal literal.
    return int(st.st_mode & 0777);
}

// Collects .pmj files exactly one folder level below the given folder, where each run keeps its
// own subfolder. Files lying directly in the folder, or deeper down, are not counted.
QStringList journalFiles(const QString &dir)
{
    QStringList files;
    for (const QFileInfo &sub : QDir(dir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo &f : QDir(sub.filePath()).entryInfoList({"*.pmj"}, QDir::Files))
            files.append(f.absoluteFilePath());
    return files;
}

} // namespace

// Each row goes to a fresh file from newFile(), is checked for mode 0600 and is read back field by
// field. At the end, both the journal folder and the folder of this run's files must have mode
// 0700.
TEST(JournalStore, WhatIsWrittenComesBackPrivately)
{
    QTemporaryDir profile;
    JournalStore store(profile.path());
    ASSERT_TRUE(store.open());
    struct Row {
        const char *name;
        JournalStore::Entry entry;
    };
    // The rows include an empty path with empty text, a newline and a percent sign in the path,
    // and encodings given by name with and without a byte order mark. One text contains lines
    // shaped like a header, and it must come back as text rather than be taken for one.
    const Row rows[] = {
        {"UTF-8 page with a spaced path",
         {"/home/u/my page.htm", Document::Encoding::Utf8, "<p>Gr\xc3\xbc\xc3\x9f" "e</p>\r\n", {}}},
        {"Windows-1252 page", {"/x/alt.htm", Document::Encoding::Windows1252,
                               "caf\xc3\xa9 \xe2\x82\xac", {}}},
        {"BOM page, odd path characters", {"/x/a%b\nc d.htm", Document::Encoding::Utf8Bom,
                                           "x", {}}},
        {"new document with an empty text", {"", Document::Encoding::Utf8, "", {}}},
        {"Korean page", {"/ko.html", Document::Encoding{"euc-kr", false}, "<p>\xED\x95\x9C</p>", {}}},
        {"UTF-16 file with its BOM", {"/w.txt", Document::Encoding{"utf-16le", true}, "x", {}}},
        {"text that looks like a header", {"/y.htm", Document::Encoding::Utf8,
                                           "\n\nlength 5\n\nPMJOURNAL 1\n", {}}},
    };
    for (const Row &row : rows) {
        const QString file = store.newFile();
        QString error;
        ASSERT_TRUE(JournalStore::write(file, row.entry, &error)) << row.name << qPrintable(error);
        EXPECT_EQ(modeOf(file), 0600) << row.name;
        JournalStore::Entry back;
        ASSERT_TRUE(JournalStore::read(file, &back)) << row.name;
        EXPECT_EQ(back.path, row.entry.path) << row.name;
        EXPECT_EQ(back.encoding, row.entry.encoding) << row.name;
        EXPECT_EQ(back.text, row.entry.text) << row.name;
        // read records in back.file the file the entry came from.
        EXPECT_EQ(back.file, file) << row.name;
    }
    EXPECT_EQ(modeOf(profile.filePath("journal")), 0700);
    EXPECT_EQ(modeOf(QFileInfo(store.newFile()).absolutePath()), 0700);
}

// Each row meets both readers. read accepts only a whole journal. salvage accepts anything with a
// readable header and sets damaged unless the journal is whole.
TEST(JournalStore, DamagedFilesOfferWhatCanBeReadForeignOnesNothing)
{
    QTemporaryDir dir;
    // A whole journal has a magic line, then path, encoding and length lines, then a blank line
    // that ends the header, then exactly length bytes of text.
    const QByteArray good = "PMJOURNAL 1\npath /a.htm\nencoding utf-8\nlength 3\n\nabc";
    enum Kind { Whole, Damaged, Nothing };
    struct Row {
        const char *name;
        QByteArray bytes;
        Kind kind;
        QByteArray text;   // what salvage offers
    };
    // With a length that is too large, too small, negative or missing, or with an unknown
    // encoding, salvage still offers everything after the blank line, so "length 2" still yields
    // "abc". A different magic, a header with no blank line, or an empty file yields nothing at
    // all.
    const Row rows[] = {
        {"good", good, Whole, "abc"},
        {"length beyond the end", QByteArray(good).replace("length 3", "length 4000000000"),
         Damaged, "abc"},
        {"length short of the end", QByteArray(good).replace("length 3", "length 2"), Damaged,
         "abc"},
        {"negative length", QByteArray(good).replace("length 3", "length -1"), Damaged, "abc"},
        {"unknown encoding", QByteArray(good).replace("utf-8", "x-klingon"), Damaged, "abc"},
        {"no length", QByteArray(good).replace("length 3\n", ""), Damaged, "abc"},
        {"cut in the text", good.chopped(1), Damaged, "ab"},
        {"other magic", QByteArray(good).replace("PMJOURNAL 1", "PMJOURNAL 2"), Nothing, ""},
        {"no end of header", "PMJOURNAL 1\npath /a.htm\nencoding utf-8\nlength 3\n", Nothing,
         ""},
        {"empty file", "", Nothing, ""},
    };
    for (const Row &row : rows) {
        const QString file = dir.filePath("j.pmj");
        TestEnv::writeAll(file, row.bytes);
        JournalStore::Entry entry;
        EXPECT_EQ(JournalStore::read(file, &entry), row.kind == Whole) << row.name;
        JournalStore::Entry salvaged;
        // salvaged is a fresh Entry for each row, so a damaged flag or text from an earlier row
        // cannot carry over.
        EXPECT_EQ(JournalStore::salvage(file, &salvaged), row.kind != Nothing) << row.name;
        EXPECT_EQ(salvaged.damaged, row.kind == Damaged) << row.name;
        EXPECT_EQ(salvaged.text, row.text) << row.name;
        if (row.kind != Nothing) {
            // The header's path line is intact in every row that salvage accepts, so the path
            // survives even when the text is damaged.
            EXPECT_EQ(salvaged.path, "/a.htm") << row.name;
        }
    }
}

// A live store and a left-over run folder share one profile. Only the left-over folder's readable
// journals are claimed, ordered by file name. That folder is removed only once each claimed
// journal is settled and each unreadable one has been moved aside.
TEST(JournalStore, OnlyRunsThatEndedAreClaimedAndTheirFoldersGo)
{
    QTemporaryDir profile;
    // A run still going (a window started with --new-instance) keeps its journals.
    auto running = std::make_unique<JournalStore>(profile.path());
    ASSERT_TRUE(running->open());
    ASSERT_TRUE(JournalStore::write(running->newFile(),
                                    {"/live.htm", Document::Encoding::Utf8, "live", {}}, nullptr));
    // A run that was killed: its folder without a lock holder, two journals and a damaged one.
    const QString dead = profile.filePath("journal/4242-1/");
    QDir().mkpath(dead);
    // 2.pmj is written before 1.pmj, so the expected order of the orphans cannot come from the
    // order of writing.
    ASSERT_TRUE(JournalStore::write(dead + "2.pmj",
                                    {"/b.htm", Document::Encoding::Windows1252, "b", {}}, nullptr));
    ASSERT_TRUE(JournalStore::write(dead + "1.pmj",
                                    {"/a.htm", Document::Encoding::Utf8, "a", {}}, nullptr));
    // This file has the magic line but its header never ends, so it can be neither read nor
    // salvaged and is listed by unreadable().
    TestEnv::writeAll(dead + "3.pmj", "PMJOURNAL 1\ngarbage");

    JournalStore next(profile.path());
    ASSERT_TRUE(next.open());
    const QList<JournalStore::Entry> orphans = next.claimOrphans();
    // The live run's /live.htm is not among the orphans.
    ASSERT_EQ(orphans.size(), 2);
    EXPECT_EQ(orphans[0].path, "/a.htm");
    EXPECT_EQ(orphans[1].path, "/b.htm");
    EXPECT_EQ(orphans[1].encoding, Document::Encoding::Windows1252);
    EXPECT_EQ(next.unreadable(), QStringList({dead + "3.pmj"}));
    // Nothing goes while a journal is neither settled nor moved aside.
    JournalStore::settle(orphans[0]);
    // Only 1.pmj is settled: 2.pmj is still claimed and 3.pmj still unreadable, so finishOrphans
    // has to leave the dead folder in place.
    next.finishOrphans();
    EXPECT_TRUE(QFileInfo::exists(dead + "2.pmj"));
    EXPECT_TRUE(QFileInfo::exists(dead + "3.pmj"));

    // The second claim offers only the unsettled 2.pmj, so a settled journal is not offered twice.
    const QList<JournalStore::Entry> again = next.claimOrphans();
    ASSERT_EQ(again.size(), 1);
    JournalStore::settle(again[0]);
    // The moved-aside copy is named after its run folder plus its file name, "4242-1-3.pmj", so
    // files from different dead runs stay apart in one journal-damaged folder.
    const QString aside = next.moveAsideUnreadable();
    EXPECT_EQ(aside, profile.filePath("journal-damaged/"));
    EXPECT_EQ(TestEnv::readAll(aside + "4242-1-3.pmj"), "PMJOURNAL 1\ngarbage");
    next.finishOrphans();
    EXPECT_FALSE(QFileInfo::exists(dead));
    // Only the live run's single journal remains.
    EXPECT_EQ(journalFiles(profile.filePath("journal")).size(), 1);

    // Once the other run ends cleanly, its folder is gone too.
    running.reset();
    // Once the live store is destroyed, its folder and journal are gone too, and there is nothing
    // left to claim.
    EXPECT_TRUE(journalFiles(profile.filePath("journal")).isEmpty());
    EXPECT_TRUE(next.claimOrphans().isEmpty());
}
