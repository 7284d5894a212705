// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: lookup rules, in-place writes, encodings, bad files, failing disks.
#include "base/mINI.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using mINI::GetINIString;
using mINI::WriteINI;

namespace {

// Covers each lookup rule: CR LF endings, an empty value, a 300-character value, blanks around '='
// and the value, a line without '=', a repeated key, and a second section whose name differs from
// the first only in case.
const QByteArray kSample =
    "[Allg]\r\n"
    "maxrecent=7\r\n"
    "Start=\r\n"
    "Long=" + QByteArray(300, 'x') + "\r\n"
    "Spaced = a b \r\n"
    "no equals sign here\r\n"
    "Start=second\r\n"
    "\r\n"
    "[allg]\r\n"
    "Hidden=1\r\n"
    "[Pers]\r\n"
    "Name=Ann\r\n";

struct ReadCase {
    const char *name;
    const char *section;
    const char *key;
    QString expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

// Each case writes a fresh file, so no write from another case can affect the read.
TEST_P(IniRead, FindsValueOrDefault)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pmop.ini");
    TestEnv::writeAll(file, kSample);
    const ReadCase &c = GetParam();
    EXPECT_EQ(GetINIString(file, c.section, c.key, "dflt"), c.expected);
}

// Section and key match without regard to case, and the first section and first key of a name win.
// So Start reads as empty rather than "second", and Hidden, under the second section, is not
// found. Values are trimmed and cut to 254 characters.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniRead,
    ::testing::Values(
        ReadCase{"KeyInOtherCase", "ALLG", "MaxRecent", "7"},
        ReadCase{"EmptyValueIsNotDefault", "Allg", "Start", ""},
        ReadCase{"LongValueCutTo254", "Allg", "Long", QString(254, 'x')},
        ReadCase{"BlanksAroundValueDropped", "Allg", "spaced", "a b"},
        ReadCase{"MissingKey", "Allg", "Nothing", "dflt"},
        ReadCase{"MissingSection", "Editor", "Start", "dflt"},
        ReadCase{"SecondSectionOfSameNameIgnored", "Allg", "Hidden", "dflt"},
        ReadCase{"LaterSection", "pers", "NAME", "Ann"}),
    [](const auto &info) { return std::string(info.param.name); });

// A missing file or folder returns the default, still cut to 254 characters: 300 'd' come back as
// 254.
TEST(IniRead, MissingFileAndFolderReadDefaultCutTo254)
{
    QTemporaryDir dir;
    EXPECT_EQ(GetINIString(dir.filePath("none.ini"), "Allg", "Start", "0"), "0");
    EXPECT_EQ(GetINIString(dir.filePath("no/such/dir.ini"), "A", "B", QString(300, 'd')),
              QString(254, 'd'));
    // A folder where the file should be is unreadable, not an error.
    EXPECT_EQ(GetINIString(dir.path(), "A", "B", "x"), "x");
}

// Lookup also ignores case on the file side. The line spelled start is replaced in place and keeps
// its own spelling, while the LF endings, the comment and every other line stay as they were.
TEST(IniWrite, SecondWriteReplacesInPlaceAndKeepsOtherLines)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pmop.ini");
    TestEnv::writeAll(file, "; kept comment\n[Allg]\nA=1\nstart=0\nB=2\n\n[Pers]\nName=Ann\n");
    EXPECT_NE(WriteINI(file, "ALLG", "Start", "3"), 0);
    EXPECT_NE(WriteINI(file, "allg", "START", "4"), 0);
    EXPECT_EQ(TestEnv::readAll(file),
              "; kept comment\n[Allg]\nA=1\nstart=4\nB=2\n\n[Pers]\nName=Ann\n");
    EXPECT_EQ(GetINIString(file, "Allg", "Start", "x"), "4");
}

// A new key goes right after the last entry of its section, before the blank line. A new section
// is appended after a blank line, and the file's CR LF ending is used throughout, including for
// the missing final line break.
TEST(IniWrite, NewKeyGoesToEndOfItsSectionAndNewSectionToEndOfFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pmop.ini");
    TestEnv::writeAll(file, "[Allg]\r\nA=1\r\n\r\n[Pers]\r\nName=Ann");
    EXPECT_NE(WriteINI(file, "Allg", "B", "2"), 0);
    EXPECT_NE(WriteINI(file, "Log", "StatBar", "-1"), 0);
    EXPECT_EQ(TestEnv::readAll(file),
              "[Allg]\r\nA=1\r\nB=2\r\n\r\n[Pers]\r\nName=Ann\r\n\r\n[Log]\r\nStatBar=-1\r\n");
    EXPECT_EQ(GetINIString(file, "log", "statbar", "0"), "-1");
}

TEST(IniWrite, CreatesFileButNotFolderAndKeepsValueOnOneLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("new.ini");
    // A new file gets LF endings.
    EXPECT_NE(WriteINI(file, "Recent", "0", "/a b/c.htm"), 0);
    EXPECT_EQ(TestEnv::readAll(file), "[Recent]\n0=/a b/c.htm\n");
    EXPECT_NE(WriteINI(file, "Recent", "1", "two\nlines"), 0);
    // The newline inside the value was stored as a blank, keeping the entry on one line.
    EXPECT_EQ(GetINIString(file, "Recent", "1", ""), "two lines");
    EXPECT_EQ(GetINIString(file, "Recent", "0", ""), "/a b/c.htm");

    const QString lost = dir.filePath("missing/pmop.ini");
    // The missing folder is not created, and the write reports failure with 0.
    EXPECT_EQ(WriteINI(lost, "Allg", "Start", "1"), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

// Each line is decoded on its own, so one file may mix an old single-byte encoding with UTF-8 and
// may start with a byte order mark.
TEST(IniEncoding, ReadsEachLineInItsEncodingAndKeepsTheBytesOfLinesNotChanged)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("old.ini");
    // An old Windows-1252 line beside UTF-8 lines written by a newer program.
    const QByteArray old = "\xEF\xBB\xBF[Pers]\r\nName=M\xFCller \x80\r\nCity=Z\xC3\xBCrich\r\n"
                           "[Other]\r\nLatin1=caf\xE9\r\n";
    TestEnv::writeAll(file, old);
    EXPECT_EQ(GetINIString(file, "Pers", "Name", ""), QString::fromUtf8("Müller €"));
    EXPECT_EQ(GetINIString(file, "Pers", "City", ""), QString::fromUtf8("Zürich"));
    EXPECT_EQ(GetINIString(file, "Other", "Latin1", ""), QString::fromUtf8("café"));

    // Writing back what is there changes no byte, and leaves the file alone.
    const QDateTime before = QFileInfo(file).lastModified();
    // The values given equal what is read back, so WriteINIGroup finds nothing to change; both the
    // bytes and the modification time must stay the same.
    EXPECT_NE(mINI::WriteINIGroup(file, {{"Pers", "Name", QString::fromUtf8("Müller €")},
                                         {"Pers", "City", QString::fromUtf8("Zürich")},
                                         {"Other", "Latin1", QString::fromUtf8("café")}}),
              0);
    EXPECT_EQ(TestEnv::readAll(file), old);
    EXPECT_EQ(QFileInfo(file).lastModified(), before);

    // A changed or new key is written in UTF-8; the lines around it keep their bytes.
    EXPECT_NE(WriteINI(file, "Pers", "EMail", "ü@x"), 0);
    EXPECT_NE(WriteINI(file, "Pers", "City", "Köln"), 0);
    EXPECT_EQ(TestEnv::readAll(file),
              QByteArray("\xEF\xBB\xBF[Pers]\r\nName=M\xFCller \x80\r\nCity=K\xC3\xB6ln\r\n"
                         "EMail=\xC3\xBC@x\r\n[Other]\r\nLatin1=caf\xE9\r\n"));
    EXPECT_EQ(GetINIString(file, "Pers", "Name", ""), QString::fromUtf8("Müller €"));
    EXPECT_EQ(GetINIString(file, "Pers", "EMail", ""), QString::fromUtf8("ü@x"));
}

// Opening ReadWrite without truncation overwrites the same bytes in place, so size and inode never
// change. A reader that reused results keyed by size, inode or a coarse time stamp would return a
// stale digit; each read must see the new one.
TEST(IniCache, ChangeByAnotherWriterIsSeenAtOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pmop.ini");
    // Same size, same inode, written within the same clock tick: only the contents differ.
    for (char v = '0'; v <= '9'; ++v) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray("[A]\nk=") + v + '\n');
        f.close();
        EXPECT_EQ(GetINIString(file, "A", "k", ""), QString(QChar(v)));
    }
    // A value written through WriteINI must be visible to the very next read, even when that read
    // spells section and key in another case.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(WriteINI(file, "A", "k", QString::number(i)), 0);
        EXPECT_EQ(GetINIString(file, "a", "K", ""), QString::number(i));
    }
}

// 64 KiB of seeded random bytes sit before and after the section. The section is still found by
// its own line, and the rewrite keeps the garbage, so the file stays over twice its size.
TEST(IniRobust, BinaryGarbageStillReadsAndWrites)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("garbage.ini");
    QByteArray garbage(64 * 1024, '\0');
    QRandomGenerator gen(42);
    for (char &c : garbage) c = char(gen.bounded(256));
    TestEnv::writeAll(file, garbage + "\n[Allg]\nStart=2\n" + garbage);
    EXPECT_EQ(GetINIString(file, "Allg", "Start", "0"), "2");
    EXPECT_NE(WriteINI(file, "Allg", "Start", "3"), 0);
    EXPECT_EQ(GetINIString(file, "Allg", "Start", "0"), "3");
    EXPECT_GT(TestEnv::readAll(file).size(), 2 * garbage.size());
}

// The 10 MiB value reads back cut to 254 characters, and the 10 MiB line without '=' is skipped.
// After the write the size is both runs plus 19 bytes: "[A]\n" 4, "Huge=" 5, the two newlines
// after the runs 2, and "After=2\n" 8.
TEST(IniRobust, TenMegabyteLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("big.ini");
    const QByteArray big(10 * 1024 * 1024, 'v');
    TestEnv::writeAll(file, "[A]\nHuge=" + big + "\n" + big + "\nAfter=1\n");
    EXPECT_EQ(GetINIString(file, "A", "Huge", ""), QString(254, 'v'));
    EXPECT_EQ(GetINIString(file, "A", "After", ""), "1");
    EXPECT_NE(WriteINI(file, "A", "After", "2"), 0);
    EXPECT_EQ(GetINIString(file, "A", "After", ""), "2");
    EXPECT_EQ(TestEnv::readAll(file).size(), 2 * big.size() + 19);
}

// A tmpfs mounted on a temporary folder for the length of one test.
class Mounted {
public:
    // Mounts only when TestEnv::canMount allows it; otherwise ok() stays false and the tests skip.
    explicit Mounted(const QString &options)
    {
        if (!TestEnv::canMount()) return;
        m_ok = run({"-t", "tmpfs", "-o", options, "tmpfs", m_dir.path()});
    }
    // Unmounts only what this object mounted. Members are destroyed after this body runs, so the
    // tmpfs is gone before m_dir deletes the folder.
    ~Mounted()
    {
        if (m_ok) QProcess::execute("umount", {m_dir.path()});
    }
    bool ok() const { return m_ok; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Turns the mounted tmpfs read-only while keeping the files already written to it.
    bool remountReadOnly() { return run({"-o", "remount,ro", m_dir.path()}); }

private:
    // Only exit code 0 counts as success; QProcess::execute returns a negative value when mount
    // cannot be started or crashes.
    static bool run(const QStringList &args) { return QProcess::execute("mount", args) == 0; }
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// On a read-only file system, changing an existing key and adding a new one both return 0, and the
// file and its value stay as they were.
TEST(IniRobust, ReadOnlyFileSystemKeepsFileAndReadsOn)
{
    Mounted fs("size=1m");
    if (!fs.ok()) GTEST_SKIP() << "cannot mount a tmpfs (needs root and mount)";
    const QString file = fs.path("pmop.ini");
    const QByteArray old = "[Allg]\nStart=1\n";
    TestEnv::writeAll(file, old);
    ASSERT_TRUE(fs.remountReadOnly());
    EXPECT_EQ(WriteINI(file, "Allg", "Start", "2"), 0);
    EXPECT_EQ(WriteINI(file, "Allg", "Other", "2"), 0);
    EXPECT_EQ(TestEnv::readAll(file), old);
    EXPECT_EQ(GetINIString(file, "Allg", "Start", ""), "1");
}

// The 30 KiB file leaves room in the 64 KiB tmpfs that the filler then takes up, so a new full
// copy of the file cannot be written. WriteINI must fail, keep the old bytes and leave no stray
// file; the listing includes hidden files to show that.
TEST(IniRobust, FullDiskLeavesOldFileIntact)
{
    Mounted fs("size=64k");
    if (!fs.ok()) GTEST_SKIP() << "cannot mount a tmpfs (needs root and mount)";
    const QString file = fs.path("pmop.ini");
    const QByteArray old = "[Allg]\nStart=1\nPad=" + QByteArray(30 * 1024, 'p') + "\n";
    TestEnv::writeAll(file, old);
    // Fill what is left, so the new copy cannot be written whole.
    QFile filler(fs.path("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    // Writes 4 KiB blocks until a write or a flush fails, that is until the tmpfs is full.
    while (filler.write(block) == block.size() && filler.flush()) {}
    filler.close();

    EXPECT_EQ(WriteINI(file, "Allg", "Start", "2"), 0);
    EXPECT_EQ(TestEnv::readAll(file), old);
    EXPECT_EQ(GetINIString(file, "Allg", "Start", ""), "1");
    EXPECT_EQ(QDir(fs.path(".")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"filler", "pmop.ini"}));
}

// A group write is the same file as writing its keys one after the other: in place, new keys
// at the end of their section, new sections at the end, CR LF kept, the first of duplicate
// sections and keys changed, comments and odd lines kept.
TEST(IniGroup, SameFileAsKeyByKeyWrites)
{
    // The starting text has a comment, sections that repeat in another case, a repeated key, a
    // line without '=' and a last section with no line break.
    const QByteArray start =
        "; comment\r\n[Allg]\r\nStart=1\r\n\r\n[Pers]\r\nName=Ann\r\nName=Bob\r\n"
        "no equals\r\n\r\n[allg]\r\nStart=9\r\n[Empty]";
    // The list writes Allg/Start twice and includes a key containing '=' and a value with a line
    // break. The group must therefore apply the entries in order and handle odd input exactly as
    // single writes do.
    const QList<mINI::Entry> entries = {
        {"Allg", "Start", "2"},      {"allg", "NEW", "x"},    {"Pers", "name", "Cy"},
        {"Fresh", "A", "1"},         {"Fresh", "B", "2"},     {"Empty", "K", "v"},
        {"Allg", "Start", "3"},      {"Pers", "Mail", "a@b"}, {"Bad", "k=v", "no"},
        {"Line", "Br", "a\nb"},
    };
    // Three starting points: the sample, no file at all (the null QByteArray skips creating one),
    // and a file without a final line break.
    for (const QByteArray &initial : {start, QByteArray(), QByteArray("[A]\nK=1")}) {
        QTemporaryDir dir;
        const QString one = dir.filePath("one.ini"), group = dir.filePath("group.ini");
        if (!initial.isNull()) {
            TestEnv::writeAll(one, initial);
            TestEnv::writeAll(group, initial);
        }
        // oneResult stays 1 only if every single write succeeded; the group write must succeed or
        // fail the same way and leave the same bytes.
        int oneResult = 1;
        for (const mINI::Entry &e : entries)
            oneResult &= WriteINI(one, e.section, e.key, e.value) != 0;
        EXPECT_EQ(mINI::WriteINIGroup(group, entries) != 0, bool(oneResult));
        EXPECT_EQ(TestEnv::readAll(group), TestEnv::readAll(one)) << initial.constData();
    }
}

// A group that both changes a key and adds a section fails as a whole on a read-only mount, with
// the old file kept.
TEST(IniGroup, FailedWriteLeavesOldFile)
{
    Mounted fs("size=1m");
    if (!fs.ok()) GTEST_SKIP() << "cannot mount a tmpfs (needs root and mount)";
    const QString file = fs.path("pmop.ini");
    const QByteArray old = "[Allg]\nStart=1\n";
    TestEnv::writeAll(file, old);
    ASSERT_TRUE(fs.remountReadOnly());
    EXPECT_EQ(mINI::WriteINIGroup(file, {{"Allg", "Start", "2"}, {"New", "K", "v"}}), 0);
    EXPECT_EQ(TestEnv::readAll(file), old);
    EXPECT_EQ(GetINIString(file, "Allg", "Start", ""), "1");
}

} // namespace

