// SPDX-License-Identifier: GPL-3.0-or-later
// The project file: byte layout written, both layouts read, untrusted input refused whole.
#include "projects/ProjectFile.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

using namespace ProjectFile;

// Byte strings show as hex in failure messages.
void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << bytes.size() << " bytes " << bytes.left(64).toHex(' ').toStdString();
}

namespace {

// Little-endian, low byte first. Only the low 16 bits count, so le16(-1) and le16(0xffff) both
// give ff ff.
QByteArray le16(int v)
{
    const char b[] = {char(v & 0xff), char((v >> 8) & 0xff)};
    return QByteArray(b, 2);
}
// Four bytes, low first: 0x7fffffff gives ff ff ff 7f and -1 gives ff ff ff ff.
QByteArray le32(qint64 v)
{
    const char b[] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                      char((v >> 24) & 0xff)};
    return QByteArray(b, 4);
}
// A 260-byte text field as it is stored for an unset setting: all NUL.
QByteArray nulField() { return QByteArray(260, '\0'); }
// A text field as it is written for a set value: its bytes, then spaces up to 260; callers pass
// values shorter than 260 bytes.
QByteArray spaced(const QByteArray &value) { return value + QByteArray(260 - value.size(), ' '); }
// A list entry is a 16-bit byte length followed by the path bytes without a terminator; "/w/a.htm"
// takes 2 + 8 = 10 bytes.
QByteArray entry(const QByteArray &path) { return le16(int(path.size())) + path; }

// A file of the current layout assembled field by field from the layout table.
QByteArray currentFile(qint64 countMinusOne, const QByteArray &record, const QByteArray &list)
{
    // The header holds the member count minus one as 32 bits, then the 7-byte signature, 11 bytes
    // in all; the settings record and the list follow it.
    return le32(countMinusOne) + "PMP02.1" + record + list;
}
// The record of default Settings is a 2-byte flag, six text fields, a 2-byte line break value and
// two reserved fields: 2 + 6 × 260 + 2 + 2 × 260 = 2084 bytes.
QByteArray freshRecord()
{
    QByteArray r = le16(0);
    for (int i = 0; i < 6; ++i)
        r += nulField();
    r += le16(0);
    r += nulField() + nulField();
    return r;
}

TEST(ProjectFileWrite, FreshProjectWithOneMemberMatchesTheTable)
{
    const auto bytes = encode(Settings{}, {"/w/a.htm"});
    ASSERT_TRUE(bytes);
    // 11 bytes of header + 2084 of record + 10 for the one entry = 2105.
    EXPECT_EQ(bytes->size(), 2105);
    EXPECT_EQ(*bytes, currentFile(0, freshRecord(), entry("/w/a.htm")));
}

TEST(ProjectFileWrite, SettingsLandAtTheirOffsetsPaddedWithSpaces)
{
    Settings s;
    s.replaceRoot = true;
    s.rootDir.setText("/w");
    s.serverAdd.setText("http://localhost/");
    s.imageDir.setText("/w/img");
    s.cssDir.setText("/w/css");
    s.indexFile.setText("/w/index.htm");
    s.jsDir.setText(QString(300, 'j'));  // cut at 260
    s.lineDel = 1;
    const auto bytes = encode(s, {"/w/a.htm", "/w/b c.htm"});
    ASSERT_TRUE(bytes);
    // A true replaceRoot is stored as -1, that is ff ff.
    QByteArray record = le16(-1) + spaced("/w") + spaced("http://localhost/") + spaced("/w/img")
        + spaced("/w/css") + spaced("/w/index.htm") + QByteArray(260, 'j') + le16(1)
        + nulField() + nulField();
    EXPECT_EQ(*bytes, currentFile(1, record, entry("/w/a.htm") + entry("/w/b c.htm")));
    // The offsets follow from the record: the flag sits at 11, the first text field at 13, the
    // line break at 13 + 6 × 260 = 1573, and the list at 1575 + 2 × 260 = 2095, starting with the
    // length 8 of "/w/a.htm".
    EXPECT_EQ(bytes->mid(11, 2), QByteArray("\xff\xff"));
    EXPECT_EQ(bytes->mid(13, 2), QByteArray("/w"));
    EXPECT_EQ(bytes->mid(1573, 2), le16(1));
    EXPECT_EQ(bytes->mid(2095, 2), le16(8));
}

TEST(ProjectFileWrite, NoMembersWritesNothing)
{
    // Encoding fails with no members, and with a 70000-byte path, which a 16-bit length cannot
    // hold.
    EXPECT_FALSE(encode(Settings{}, {}));
    EXPECT_FALSE(encode(Settings{}, {QString(70000, 'a')}));
}

TEST(ProjectFileField, ReadsUpToNulAndTrimsSpaces)
{
    struct Case {
        QByteArray stored;
        QString text;
    } cases[] = {
        {nulField(), ""},
        {QByteArray(260, ' '), ""},
        {spaced("  /w/site  "), "/w/site"},
        {QByteArray("/w\0junk", 7) + QByteArray(253, 'x'), "/w"},
        {spaced("a\tb"), "a\tb"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextField::fromBytes(c.stored).text(), c.text) << c.stored.left(20).toHex().toStdString();
    TextField f;
    // setText keeps at most 260 bytes.
    f.setText(QString(261, 'x'));
    EXPECT_EQ(f.bytes(), QByteArray(260, 'x'));
}

TEST(ProjectFileRead, FilesWeWriteReadBackIdentically)
{
    Settings s;
    s.rootDir.setText("/w");
    s.indexFile.setText(QString::fromUtf8("/w/\xc3\xa9t\xc3\xa9.htm"));
    s.lineDel = 1;
    // Reserved fields hold whatever another writer put there; they come back byte for byte.
    QByteArray junk(260, '\0');
    // Since 7 and 256 share no factor, i * 7 runs through every byte value, NUL and non-text bytes
    // included.
    for (int i = 0; i < 260; ++i)
        junk[i] = char(i * 7);
    s.reserved[1] = TextField::fromBytes(junk);
    // A name decoded from bytes that are not UTF-8 and an empty path are members too, and both
    // must survive the round trip.
    const QStringList members{"/w/a.htm", SafeFile::decodeName("/w/\xe9.htm"), "/w/x.css", ""};
    const auto bytes = encode(s, members);
    ASSERT_TRUE(bytes);
    const auto back = decode(*bytes);
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->settings);
    EXPECT_EQ(*back->settings, s);
    EXPECT_EQ(back->members, members);
    // Encoding what was decoded gives the same bytes again.
    EXPECT_EQ(encode(*back->settings, back->members), bytes);
    EXPECT_TRUE(bytes->contains("/w/\xe9.htm"));  // the name's own bytes, not re-encoded
}

TEST(ProjectFileRead, OlderLayoutHasTheListAtOffsetEleven)
{
    // The older layout has signature PMP01.0 and no settings record, so the list starts right
    // after the 11-byte header; here too a count of 1 means two entries.
    const QByteArray file = le32(1) + "PMP01.0" + entry("/w/a.htm") + entry("/w/b.htm");
    const auto back = decode(file);
    ASSERT_TRUE(back);
    // No settings record gives an empty optional, not default Settings.
    EXPECT_FALSE(back->settings);
    EXPECT_EQ(back->members, (QStringList{"/w/a.htm", "/w/b.htm"}));
}

// Decoding succeeds only when the bytes parse exactly to their end. A cut anywhere, a count or
// length reaching past the data, a missing entry or a byte left over refuses the whole file,
// members included. A signature other than the current one is read as the older layout, which must
// fit just as exactly.
TEST(ProjectFileRead, RefusesWhatDoesNotParseToTheEnd)
{
    const QByteArray good = currentFile(0, freshRecord(), entry("/w/a.htm"));
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"short count", QByteArray("\0\0\0", 3)},
        {"header only", le32(0) + "PMP02.1"},
        {"record cut", good.left(1000)},
        {"no list", good.left(ListOffset)},
        {"length cut", good.left(ListOffset + 1)},
        {"path cut", good.left(good.size() - 1)},
        {"trailing byte", good + 'x'},
        {"negative count", currentFile(-1, freshRecord(), entry("/w/a.htm"))},
        {"count beyond the bytes", currentFile(0x7fffffff, freshRecord(), entry("/w/a.htm"))},
        {"one entry missing", currentFile(1, freshRecord(), entry("/w/a.htm"))},
        {"length beyond the bytes", currentFile(0, freshRecord(), le16(0xffff) + "/w")},
        {"old layout short", le32(1) + "XXXXXXX" + entry("/w/a.htm")},
        {"old layout trailing", le32(0) + "XXXXXXX" + entry("/w/a.htm") + "zz"},
        // An old-layout reading of a current file that lost its signature must not succeed
        // by treating the settings record as paths.
        {"signature damaged", le32(0) + "PMP02.2" + good.mid(HeaderSize)},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(decode(c.bytes)) << c.name;
    // The undamaged file decodes, so each refusal above comes from its damage alone.
    EXPECT_TRUE(decode(good));
}

// Fixtures written by hand from the layout table: a site with every setting, reserved bytes
// that are not text, and a member whose name is not UTF-8; and a file of the older layout.
TEST(ProjectFileDisk, FixturesReadAsTheTableSays)
{
    SafeFile::Error error;
    const auto site = load(TestEnv::fixture("projects/site.pmp"), &error);
    ASSERT_TRUE(site);
    ASSERT_TRUE(site->settings);
    const Settings &s = *site->settings;
    EXPECT_TRUE(s.replaceRoot);
    EXPECT_EQ(s.rootDir.text(), "/srv/site");
    EXPECT_EQ(s.serverAdd.text(), "http://localhost:8080");
    EXPECT_EQ(s.imageDir.text(), "/srv/site/img");
    EXPECT_EQ(s.cssDir.text(), "/srv/site/css");
    EXPECT_EQ(s.indexFile.text(), "/srv/site/index.htm");
    EXPECT_EQ(s.jsDir.text(), "/srv/site/js");
    EXPECT_EQ(s.lineDel, 1);
    EXPECT_EQ(s.reserved[0].bytes(), QByteArray(260, '\0'));
    EXPECT_EQ(site->members,
              (QStringList{"/srv/site/index.htm", "/srv/site/css/main.css",
                           SafeFile::decodeName("/srv/site/caf\xe9.htm")}));
    // Re-encoding what was read rebuilds the fixture byte for byte, reserved fields included.
    EXPECT_EQ(encode(s, site->members), TestEnv::readAll(TestEnv::fixture("projects/site.pmp")));

    // Any non-zero flag means true and is written back as -1 (found by the fuzzer).
    const auto flag = load(TestEnv::fixture("projects/replace-flag-255.pmp"), &error);
    ASSERT_TRUE(flag);
    ASSERT_TRUE(flag->settings);
    EXPECT_TRUE(flag->settings->replaceRoot);
    QByteArray written = TestEnv::readAll(TestEnv::fixture("projects/replace-flag-255.pmp"));
    // The fixture stores the flag as ff 00, that is 255; re-encoding writes ff ff, so the expected
    // bytes are the fixture with byte 12 changed.
    ASSERT_EQ(written.mid(11, 2), QByteArray("\xff\x00", 2));
    written[12] = char(0xff);
    EXPECT_EQ(encode(*flag->settings, flag->members), written);

    const auto old = load(TestEnv::fixture("projects/old-layout.pmp"), &error);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->settings);
    EXPECT_EQ(old->members, (QStringList{"/srv/old/a.htm", "/srv/old/b.htm"}));
}

TEST(ProjectFileDisk, SaveGoesThroughTheSafeWriteAndLoadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("site.pmp");
    SafeFile::Error error;
    // save writes the same bytes that encode produces.
    ASSERT_TRUE(save(path, Settings{}, {"/w/a.htm"}, &error)) << error.description.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), currentFile(0, freshRecord(), entry("/w/a.htm")));
    file.close();

    // A project without members leaves the old file as it was.
    EXPECT_FALSE(save(path, Settings{}, {}, &error));
    // The refused save left the first file in place, and it still loads with its one member.
    const auto back = load(path, &error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->members, QStringList{"/w/a.htm"});

    // A missing file fails to load and sets a non-zero error number.
    EXPECT_FALSE(load(dir.filePath("missing.pmp"), &error));
    EXPECT_NE(error.number, 0);
}

} // namespace
