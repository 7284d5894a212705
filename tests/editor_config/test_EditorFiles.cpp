// SPDX-License-Identifier: GPL-3.0-or-later
// Byte layouts of hotkeys.dat and macros.dat, their inner tables, and damaged files.
#include "editor_config/EditorFiles.h"
#include "editor_config/KeyTable.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mCodeMax;

namespace {

// Builds bytes from hex text, to spell out the expected file layouts byte by byte.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

QList<KeyBinding> sampleBindings()
{
    return {{Qt::ControlModifier | Qt::Key_B, 2000},     // InsertBR
            {QKeyCombination(Qt::Key_F1), 2003},       // DisplayHelp
            {Qt::ControlModifier | Qt::Key_Z, 130}};   // undo
}

// Three steps: one with a one-character text, one with an empty text, and one with a non-ASCII
// text and a negative value.
QList<MacroStep> sampleMacro()
{
    return {{2170, 0, 0, "x"}, {2300, 0, 0, {}}, {163, 1, -2, QStringLiteral("\u00e4")}};
}

} // namespace

TEST(HotkeysFile, LayoutIsBoundThenTable)
{
    // A 4-byte little-endian upper bound comes before the table, so "ABC" has bound 2; a bound of
    // 1 reads only "AB".
    EXPECT_EQ(encodeHotkeysFile("ABC"), hex("02000000") + "ABC");
    EXPECT_EQ(decodeHotkeysFile(hex("02000000") + "ABC"), QByteArray("ABC"));
    // Bytes after the table are not part of it.
    EXPECT_EQ(decodeHotkeysFile(hex("01000000") + "ABC"), QByteArray("AB"));
}

TEST(HotkeysFile, EdgeAndDamagedFiles)
{
    // A bound of 0 is read (one byte) but not applied.
    const auto zero = decodeHotkeysFile(hex("00000000") + "A");
    ASSERT_TRUE(zero.has_value());
    // hotkeysApply is false for a one-byte table and true for two bytes.
    EXPECT_FALSE(hotkeysApply(*zero));
    EXPECT_TRUE(hotkeysApply("AB"));
    struct Row {
        const char *name;
        QByteArray bytes;
    };
    const Row damaged[] = {
        {"empty", {}},
        {"short bound", hex("0200")},
        {"negative bound", hex("ffffffff") + "A"},
        {"bound past the file", hex("ff000000") + "ABC"},
        {"huge bound", hex("ffffff7f")},
        {"bound with no table", hex("00000000")},
    };
    // Each damaged layout must decode to nothing, not to a partial table.
    for (const Row &r : damaged) EXPECT_FALSE(decodeHotkeysFile(r.bytes)) << r.name;
}

TEST(HotkeysFile, ProfileFileWinsOverProgramFile)
{
    QTemporaryDir dir;
    const QString profile = dir.filePath("hotkeys.dat");
    const QString config = dir.filePath("config.dat");
    // With neither file present the source is empty; the config file counts once it exists, and
    // the profile file once it is written.
    EXPECT_EQ(hotkeysSource(profile, config), QString());
    TestEnv::writeAll(config, encodeHotkeysFile("CONFIG"));
    EXPECT_EQ(hotkeysSource(profile, config), config);
    ASSERT_TRUE(writeHotkeys(profile, "PROFILE"));
    EXPECT_EQ(hotkeysSource(profile, config), profile);
    EXPECT_EQ(readHotkeys(hotkeysSource(profile, config)), QByteArray("PROFILE"));
}

TEST(MacrosFile, LayoutOfTenRecords)
{
    // Only slots 0 and 9 are filled; the eight slots in between are written as empty records.
    MacroSlotBytes macroSlots;
    macroSlots[0] = "xy";
    macroSlots[9] = "z";
    // A filled record has 4 zero bytes, a 2-byte dimension count of 1, a 4-byte byte count and a
    // 4-byte lower bound, so 14 + n bytes. An empty record is 6 bytes with dimension count 0.
    QByteArray expected = hex("00000000" "0100" "02000000" "00000000") + "xy";
    for (int i = 1; i < 9; ++i) expected += hex("00000000" "0000");
    expected += hex("00000000" "0100" "01000000" "00000000") + "z";
    EXPECT_EQ(encodeMacrosFile(macroSlots), expected);
    // A one-byte macro has upper bound 0 and is not handed on; an empty slot neither.
    EXPECT_TRUE(macroApply(macroSlots[0]));
    EXPECT_FALSE(macroApply(macroSlots[9]));
    EXPECT_FALSE(macroApply(macroSlots[5]));

    // Read back, the slots must hold macros of our form.
    macroSlots[0] = encodeMacro(sampleMacro());
    const MacrosFile back = decodeMacrosFile(encodeMacrosFile(macroSlots));
    EXPECT_TRUE(back.complete);
    EXPECT_EQ(back.macros, macroSlots);
}

// Ten macros; one record damaged in different ways. The records that are whole are kept and
// the file counts as incomplete.
TEST(MacrosFile, DamagedRecordCostsOnlyItsSlot)
{
    MacroSlotBytes ten;
    // Each slot gets a different first step text, so a record read into the wrong slot fails the
    // comparison.
    for (int i = 0; i < MacroSlots; ++i) {
        QList<MacroStep> m = sampleMacro();
        m[0].text = QString::number(i);
        ten[i] = encodeMacro(m);
    }
    const QByteArray whole = encodeMacrosFile(ten);
    // Where record i starts in the file.
    auto recordStart = [&](int i) {
        qsizetype at = 0;
        for (int j = 0; j < i; ++j) at += 14 + ten[j].size();
        return at;
    };
    // A slot counted as lost must be empty; every other slot must equal what was written.
    auto keptExcept = [&](const MacrosFile &f, QList<int> lost) {
        for (int i = 0; i < MacroSlots; ++i) {
            if (lost.contains(i)) {
                if (!f.macros[i].isEmpty()) return false;
            } else if (f.macros[i] != ten[i]) {
                return false;
            }
        }
        return true;
    };
    struct Row {
        const char *name;
        QByteArray bytes;
        QList<int> lost;
    };
    QByteArray cutInside = whole;
    // Offset 20 lies within record 4's macro, since its bytes start at offset 14. Later records
    // must still be read even though they have moved.
    cutInside.remove(recordStart(4) + 20, 7);           // bytes gone from record 4's macro
    QByteArray countTooBig = whole;
    // Offset 6 is the first byte of record 6's byte count.
    countTooBig[recordStart(6) + 6] = char(0x7f);       // record 6 claims more than it has
    QByteArray noMacro = whole;
    // Offset 14 is the first byte of record 2's macro, where its signature begins.
    noMacro[recordStart(2) + 14] = 'X';                  // record 2's bytes are no macro
    QByteArray badDims = whole;
    // Offset 4 is the low byte of record 0's dimension count.
    badDims[recordStart(0) + 4] = 2;                     // record 0 has two dimensions
    const Row rows[] = {
        {"file cut in the last record", whole.left(whole.size() - 5), {9}},
        {"file cut in record 7", whole.left(recordStart(7) + 30), {7, 8, 9}},
        {"bytes cut out of record 4", cutInside, {4}},
        {"record 6 counts past its end", countTooBig, {6}},
        {"record 2 holds no macro", noMacro, {2}},
        {"record 0 has two dimensions", badDims, {0}},
        {"bytes after the tenth record", whole + "junk", {}},
    };
    for (const Row &r : rows) {
        const MacrosFile f = decodeMacrosFile(r.bytes);
        EXPECT_FALSE(f.complete) << r.name;
        EXPECT_TRUE(keptExcept(f, r.lost)) << r.name;
    }
    // The undamaged file is complete, and all ten slots come back.
    EXPECT_TRUE(decodeMacrosFile(whole).complete);
    EXPECT_TRUE(keptExcept(decodeMacrosFile(whole), {}));
}

TEST(MacrosFile, ShortAndEmptyFiles)
{
    // Six bytes: an empty record with dimension count 0. Ten of them make a complete file; nine do
    // not.
    const QByteArray empty = hex("00000000" "0000");
    QByteArray nine;
    for (int i = 0; i < 9; ++i) nine += empty;
    struct Row {
        const char *name;
        QByteArray bytes;
    };
    const Row incomplete[] = {
        {"empty file", {}},
        {"nine records", nine},
        {"count past the file", hex("00000000" "0100" "ff000000" "00000000") + nine},
        {"negative count", hex("00000000" "0100" "ffffffff" "00000000") + nine},
        {"bounds cut off", hex("00000000" "0100" "0200")},
    };
    for (const Row &r : incomplete) {
        const MacrosFile f = decodeMacrosFile(r.bytes);
        EXPECT_FALSE(f.complete) << r.name;
        // In each of these cases every slot comes back empty, not just the one damaged record.
        EXPECT_EQ(f.macros, MacroSlotBytes()) << r.name;
    }
    EXPECT_TRUE(decodeMacrosFile(nine + empty).complete);
}

TEST(MacrosFile, FilesRoundTripOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("macros.dat");
    // No file: nothing to keep, so it may be written.
    EXPECT_EQ(readMacros(path), MacrosFile());
    MacroSlotBytes macroSlots;
    macroSlots[3] = encodeMacro(sampleMacro());
    ASSERT_TRUE(writeMacros(path, macroSlots));
    EXPECT_EQ(readMacros(path), (MacrosFile{macroSlots, true}));
    // Writing into a folder that does not exist fails.
    EXPECT_FALSE(writeMacros(dir.filePath("missing/macros.dat"), macroSlots));
    // A file that cannot be read is not complete.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    EXPECT_FALSE(readMacros(dir.filePath("folder.dat")).complete);
}

TEST(KeyTable, BindingsRoundTripWithDocumentedLayout)
{
    const QByteArray bytes = encodeKeyTable(sampleBindings());
    // The header has a 4-byte signature, a 2-byte version, 2 zero bytes and a 4-byte count, 12
    // bytes in all. Each binding takes 12 more, so three bindings give 48.
    EXPECT_EQ(bytes.left(12), QByteArray("PMKT") + hex("0100" "0000" "03000000"));
    EXPECT_EQ(bytes.mid(12, 12), hex("42000000" "00000004" "d0070000"));
    EXPECT_EQ(bytes.size(), 12 + 3 * 12);
    EXPECT_EQ(decodeKeyTable(bytes), sampleBindings());
    // An empty table round-trips to an empty list.
    EXPECT_EQ(decodeKeyTable(encodeKeyTable({})), QList<KeyBinding>{});
}

TEST(KeyTable, MacroRoundTripWithDocumentedLayout)
{
    const QByteArray bytes = encodeMacro(sampleMacro());
    EXPECT_EQ(bytes.left(12), QByteArray("PMMC") + hex("0100" "0000" "03000000"));
    // The first step takes 25 bytes after the 12-byte header; the last of them is its one-byte
    // text "x".
    EXPECT_EQ(bytes.mid(12, 25),
              hex("7a080000" "0000000000000000" "0000000000000000" "01000000") + "x");
    EXPECT_EQ(decodeMacro(bytes), sampleMacro());
}

TEST(KeyTable, DamagedTablesAndMacrosAreRefused)
{
    const QByteArray table = encodeKeyTable(sampleBindings());
    const QByteArray macro = encodeMacro(sampleMacro());
    QByteArray wrongVersion = table;
    // Byte 4 is the low byte of the version.
    wrongVersion[4] = 2;
    QByteArray hugeCount = table;
    hugeCount.replace(8, 4, hex("ffffffff"));
    QByteArray noKey = table;
    // Offset 12 is the key field of the first binding.
    noKey.replace(12, 4, hex("034d4d4d"));
    QByteArray longText = macro;
    // Offset 32 is 12 header bytes + 4 + 8 + 8 into the first step, where its 4-byte text length
    // sits; here it is set past the remaining bytes.
    longText.replace(32, 4, hex("ffffff00"));
    struct Row {
        const char *name;
        bool table;
        QByteArray bytes;
    };
    const Row damaged[] = {
        {"table: wrong signature", true, QByteArray("XXXX") + table.mid(4)},
        {"table: wrong version", true, wrongVersion},
        {"table: cut short", true, table.chopped(1)},
        {"table: extra byte", true, table + 'x'},
        {"table: count past the bound", true, hugeCount},
        {"table: a key code no key has", true, noKey},
        {"macro: table bytes", false, table},
        {"macro: cut in the text", false, macro.chopped(1)},
        {"macro: text longer than the rest", false, longText},
        {"macro: trailing byte", false, macro + 'x'},
        {"macro: header only", false, macro.left(11)},
    };
    for (const Row &r : damaged) {
        // Each case counts as refused when decoding yields no value.
        const bool refused = r.table ? !decodeKeyTable(r.bytes) : !decodeMacro(r.bytes);
        EXPECT_TRUE(refused) << r.name;
    }
}
