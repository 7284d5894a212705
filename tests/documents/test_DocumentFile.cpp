// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing document files: encodings, line endings, failures that keep old files.
#include "documents/Document.h"
#include "support/TestEnv.h"
#include "MountedTmpfs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One parameter row: the bytes put on disk, the encoding and line ending that loading must detect
// from them, and a name that the lambda below turns into the test's suffix, as in
// Files/EncodingRoundTrip.UnchangedTextSavesTheSameBytes/Utf8.
struct RoundTrip {
    const char *name;
    QByteArray bytes;
    Document::Encoding encoding;
    Document::LineEnding ending;
};

class EncodingRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Loading records the detected encoding and line ending on the Document, and saving the unchanged
// text must write them back, so any change to a BOM, a line break or a high byte shows up in the
// byte-for-byte compare.
TEST_P(EncodingRoundTrip, UnchangedTextSavesTheSameBytes)
{
    QTemporaryDir dir;
    const RoundTrip &row = GetParam();
    const QString in = dir.filePath(QStringLiteral("in.htm"));
    const QString out = dir.filePath(QStringLiteral("out.htm"));
    TestEnv::writeAll(in, row.bytes);

    Document doc;
    QString text;
    Document::Error error;
    ASSERT_TRUE(doc.load(in, &text, &error)) << error.description.toStdString();
    EXPECT_EQ(doc.encoding(), row.encoding);
    EXPECT_EQ(doc.lineEnding(), row.ending);
    ASSERT_TRUE(doc.save(out, text, &error)) << error.description.toStdString();
    EXPECT_EQ(TestEnv::readAll(out), row.bytes);

    // The edit control's path: UTF-8 bytes in and out.
    Document doc8;
    QByteArray utf8;
    // A fresh Document reads the same file through the UTF-8 byte interface; its decoded text must
    // equal what load gave and saveUtf8 must reproduce the file, so both paths detect and encode
    // alike.
    ASSERT_TRUE(doc8.loadUtf8(in, &utf8, &error));
    EXPECT_EQ(doc8.encoding(), row.encoding);
    EXPECT_EQ(QString::fromUtf8(utf8), text);
    ASSERT_TRUE(doc8.saveUtf8(out, utf8, &error));
    EXPECT_EQ(TestEnv::readAll(out), row.bytes);
}

// "x\r\n" then every byte from 0x80 to 0xFF once; 0x80 follows a line feed with no lead byte, so
// the file is not valid UTF-8 and must read as Windows-1252, and the round trip also carries 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D, which that code page leaves unassigned.
const QByteArray kAllHighBytes = [] {
    QByteArray b("x\r\n");
    for (int c = 0x80; c <= 0xFF; ++c) b.append(char(c));
    return b;
}();

// A cut-off sequence, an overlong form and an encoded surrogate all fail UTF-8 validation and fall
// back to Windows-1252; the ending is Mixed when more than one kind of break occurs, None when
// there is none, and an empty file counts as UTF-8.
INSTANTIATE_TEST_SUITE_P(Files, EncodingRoundTrip, ::testing::Values(
    RoundTrip{"Utf8", QByteArray("<p>gr\xC3\xBC\xC3\x9F \xE2\x82\xAC</p>\r\n"),
              Document::Encoding::Utf8, Document::LineEnding::CRLF},
    RoundTrip{"Utf8Bom", QByteArray("\xEF\xBB\xBF<p>\xC3\xA4</p>\n"),
              Document::Encoding::Utf8Bom, Document::LineEnding::LF},
    RoundTrip{"Cp1252EveryHighByte", kAllHighBytes,
              Document::Encoding::Windows1252, Document::LineEnding::CRLF},
    RoundTrip{"Cp1252Umlaut", QByteArray("Gr\xFC\xDF\x80\rx\n"),
              Document::Encoding::Windows1252, Document::LineEnding::Mixed},
    RoundTrip{"TruncatedUtf8IsCp1252", QByteArray("a\xE2\x82"),
              Document::Encoding::Windows1252, Document::LineEnding::None},
    RoundTrip{"OverlongIsCp1252", QByteArray("\xC0\xAF\n"),
              Document::Encoding::Windows1252, Document::LineEnding::LF},
    RoundTrip{"SurrogateIsCp1252", QByteArray("\xED\xA0\x80"),
              Document::Encoding::Windows1252, Document::LineEnding::None},
    RoundTrip{"MixedLineEndings", QByteArray("a\nb\r\nc\rd"),
              Document::Encoding::Utf8, Document::LineEnding::Mixed},
    RoundTrip{"Empty", QByteArray(), Document::Encoding::Utf8, Document::LineEnding::None}),
    [](const auto &info) { return std::string(info.param.name); });

// A 1252 file never silently becomes UTF-8: a page writes what 1252 can't hold as character
// references; other files are refused (the window asks the user first).
TEST(DocumentFile, Cp1252KeepsItsEncoding)
{
    QTemporaryDir dir;
    // Each row appends added to the loaded text, turns references on or off, and gives whether
    // save succeeds and the bytes left on disk; U+2192 is written as &#8594; and U+1F600 as
    // &#128512; in decimal, while the euro fits 1252 as a single byte.
    struct Row {
        const char *name;
        bool charRefs;
        QString added;
        bool saved;
        QByteArray bytes;
    } rows[] = {
        {"page: arrow", true, QStringLiteral(" \u2192"), true, "caf\xE9 &#8594;"},
        {"page: CJK and an emoji", true, QStringLiteral("\u4E2D\U0001F600\u20AC"), true,
         "caf\xE9&#20013;&#128512;\x80"},
        {"page: only 1252", true, QStringLiteral(" \u20AC"), true, "caf\xE9 \x80"},
        {"text file: refused", false, QStringLiteral(" \u4E2D"), false, "caf\xE9"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Rewriting the file at the top of each row makes every row start from the same bytes,
        // whatever the previous row saved.
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        TestEnv::writeAll(path, QByteArray("caf\xE9"));
        Document doc;
        QString text;
        Document::Error error;
        ASSERT_TRUE(doc.load(path, &text, &error));
        // 0xE9 decoding to e-acute shows the load chose Windows-1252.
        ASSERT_EQ(text, QStringLiteral("caf\u00E9"));
        doc.setCharRefs(r.charRefs);
        // needsEncodingChange must agree with save: it is true only for the row whose added text
        // lies outside 1252 with references off.
        EXPECT_EQ(doc.needsEncodingChange(text + r.added), !r.saved);
        EXPECT_EQ(doc.save(path, text + r.added, &error), r.saved);
        EXPECT_EQ(TestEnv::readAll(path), r.bytes);
        EXPECT_EQ(doc.encoding(), Document::Encoding::Windows1252);
        if (!r.saved) {
            EXPECT_FALSE(error.description.isEmpty());
        }
    }
}

// A folder, a file holding NUL bytes and a missing path must each fail to load with a description
// and leave the Document's path empty rather than bound to the file that failed.
TEST(DocumentFile, UnreadableFilesFailWithADescription)
{
    QTemporaryDir dir;
    const QString binary = dir.filePath(QStringLiteral("pic.gif"));
    TestEnv::writeAll(binary, QByteArray("GIF89a\0\0\x01", 9));
    struct Case { const char *name; QString path; } cases[] = {
        {"folder", dir.path()},
        {"binary", binary},
        {"missing", dir.filePath(QStringLiteral("nothing.htm"))},
    };
    for (const Case &c : cases) {
        Document doc;
        QString text;
        Document::Error error;
        EXPECT_FALSE(doc.load(c.path, &text, &error)) << c.name;
        EXPECT_FALSE(error.description.isEmpty()) << c.name;
        EXPECT_TRUE(doc.path().isEmpty()) << c.name;
    }
}

TEST(DocumentFile, SavingKeepsPermissionsAndWritesThroughSymlinks)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.htm"));
    const QString link = dir.filePath(QStringLiteral("link.htm"));
    TestEnv::writeAll(real, "old");
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(QFile::link(real, link));

    Document doc;
    Document::Error error;
    ASSERT_TRUE(doc.save(link, QStringLiteral("new"), &error));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TestEnv::readAll(real), QByteArray("new"));
    // QFile flags keep owner bits in 0x7000, user in 0x0700, group in 0x0070 and other in 0x0007;
    // the mask drops the user bits, which Qt reports for the current user, and compares the rest
    // with the rw-r----- mode set above.
    const int ownerGroupOther = 0x7077;
    EXPECT_EQ(QFile::permissions(real) & ownerGroupOther,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // No temporary file is left beside the link or the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// Saving onto a path that is a folder must fail with a description and leave the folder in place.
TEST(DocumentFile, AFolderInPlaceOfTheFileFailsAndStaysAFolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.htm"));
    ASSERT_TRUE(QDir().mkdir(path));
    Document doc;
    Document::Error error;
    EXPECT_FALSE(doc.save(path, QStringLiteral("x"), &error));
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(DocumentFile, ReadOnlyFileSystemLeavesTheOldFile)
{
    MountedTmpfs fs(QStringLiteral("size=1m"));
    if (!fs.error().isEmpty()) GTEST_SKIP() << "needs a tmpfs mount: " << fs.error().toStdString();
    const QString path = fs.path(QStringLiteral("page.htm"));
    TestEnv::writeAll(path, "old contents");
    Document doc;
    QString text;
    Document::Error error;
    ASSERT_TRUE(doc.load(path, &text, &error));
    // The file is loaded before the remount, so save meets a read-only file system; error.number
    // must be set and the old contents stay.
    if (!fs.remountReadOnly()) GTEST_SKIP() << "remount read-only failed";

    EXPECT_FALSE(doc.save(path, QStringLiteral("new"), &error));
    EXPECT_NE(error.number, 0);
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("old contents"));
}

TEST(DocumentFile, FullDiskLeavesTheOldFileAndNoTemporaryFile)
{
    MountedTmpfs fs(QStringLiteral("size=64k"));
    if (!fs.error().isEmpty()) GTEST_SKIP() << "needs a tmpfs mount: " << fs.error().toStdString();
    const QString path = fs.path(QStringLiteral("page.htm"));
    TestEnv::writeAll(path, "old contents");
    Document doc;
    QString text;
    Document::Error error;
    ASSERT_TRUE(doc.load(path, &text, &error));

    // 300 * 1024 'x' characters are 307200 bytes in either encoding, beyond the 65536-byte mount,
    // so the write runs out of space; the old file must stay and the folder must hold only
    // page.htm.
    EXPECT_FALSE(doc.save(path, QString(300 * 1024, u'x'), &error));
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("old contents"));
    EXPECT_EQ(QDir(fs.dir()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// changedOnDisk compares the file's size and modification time with those recorded at load, at
// acceptDiskState or at save.
TEST(DocumentFile, ChangedOnDiskComparesSizeAndTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.htm"));
    TestEnv::writeAll(path, "one");
    Document doc;
    QString text;
    Document::Error error;
    ASSERT_TRUE(doc.load(path, &text, &error));
    EXPECT_FALSE(doc.changedOnDisk());

    // "one" to "three" changes the size from 3 to 5 bytes.
    TestEnv::writeAll(path, "three");
    EXPECT_TRUE(doc.changedOnDisk());
    doc.acceptDiskState();
    EXPECT_FALSE(doc.changedOnDisk());

    // Same size, other time.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The size stays 5 bytes; only the time moves an hour back, so the time alone must flag the
    // change.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(doc.changedOnDisk());

    // The Document's own save records the new state, so its write does not count as a change.
    ASSERT_TRUE(doc.save(path, QStringLiteral("mine"), &error));
    EXPECT_FALSE(doc.changedOnDisk());
}

} // namespace
