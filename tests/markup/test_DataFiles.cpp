// SPDX-License-Identifier: GPL-3.0-or-later
// The data files we ship in config/: entity table, tag lists, snippets and the palette.
#include "PrintQString.h"
#include "base/AnsiText.h"
#include "markup/EntityTable.h"
#include "markup/InsertEngine.h"
#include "markup/ListFile.h"
#include "markup/mHTML.h"

#include "support/TestEnv.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Shipped files are found under PM_SOURCE_DIR, which the test run must set. An unset variable
// gives an empty string, so the path would start at the root folder.
QString source(const QString &relative)
{
    return qEnvironmentVariable("PM_SOURCE_DIR") + u'/' + relative;
}

} // namespace

// The file is decoded with AnsiText and then parsed. Every line must parse, since bad collects any
// line that fails. The first entry must pair '&' with "&amp;".
TEST(ShippedSpecChar, AmpersandFirstEveryLineValidAndLatin1RoundTrips)
{
    QList<EntityTable::BadLine> bad;
    const auto entries = EntityTable::parse(
        AnsiText::decode(TestEnv::readAll(source("data/config/SpecChar.txt"))), &bad);
    EXPECT_TRUE(bad.isEmpty());
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.first().character, u'&');
    EXPECT_EQ(entries.first().entity, "&amp;");

    // Each character appears at most once, and each entity is a named reference: '&', a letter,
    // letters or digits, then ';'.
    QSet<QChar> chars;
    const QRegularExpression shape("^&[A-Za-z][A-Za-z0-9]*;$");
    for (const auto &e : entries) {
        EXPECT_FALSE(chars.contains(e.character)) << qPrintable(e.entity);
        chars.insert(e.character);
        EXPECT_TRUE(shape.match(e.entity).hasMatch()) << qPrintable(e.entity);
    }
    EntityTable table;
    table.setEntries(entries);
    // The table must cover every character from 160 to 255 and the listed characters beyond
    // Latin-1.
    for (int code = 160; code <= 255; ++code)
        EXPECT_TRUE(chars.contains(QChar(code))) << code;
    for (const QChar c : {u'€', u'™', u'Œ', u'…', u'—'})
        EXPECT_TRUE(chars.contains(c));
    // Every character is encoded to something other than itself. Decoding must give the character
    // back, except for those the table marks as exceptions.
    for (QChar c : std::as_const(chars)) {
        const QString encoded = mHTML::SC2HTM(QString(c), false, table);
        EXPECT_NE(encoded, QString(c));
        if (!table.isException(c)) {
            EXPECT_EQ(mHTML::HTM2SC(encoded, table), QString(c)) << qPrintable(encoded);
        }
    }
}

TEST(ShippedLists, PickerAndSnippetEntriesAreWellFormed)
{
    // The open text must start with '<' and an upper-case tag name, followed by a blank or '>'.
    const QRegularExpression openTag("^<([A-Z][A-Z0-9]*)[ >]");
    // Each file with one entry it must hold: comments are skipped and pairs kept whole.
    const struct {
        const char *file;
        const char *entry;
    } files[] = {{"Tags.txt", "<A href=\"\">    </A>"},
                 {"braces.txt", "(    )"},
                 {"tags.txt", "<!DOCTYPE html>"}};
    // Each shipped file must exist, hold its expected entry and contain no comment lines, since
    // ReadListFile drops them.
    for (const auto &[file, expected] : files) {
        const auto list = mMain::ReadListFile(source(QStringLiteral("data/config/") + file));
        ASSERT_TRUE(list.found) << file;
        EXPECT_TRUE(list.entries.contains(QString::fromUtf8(expected))) << file;
        for (const QString &entry : list.entries)
            EXPECT_FALSE(entry.startsWith(QStringLiteral("//"))) << file;
        for (const QString &entry : list.entries) {
            const auto e = InsertEngine::SplitPickerEntry(entry);
            EXPECT_FALSE(e.open.isEmpty()) << file << ": " << qPrintable(entry);
            const auto m = openTag.match(e.open);
            // A pair of tags closes what it opens, so the case rule lowers both alike.
            if (e.wrap && m.hasMatch()) {
                EXPECT_EQ(e.close, "</" + m.captured(1) + ">") << qPrintable(entry);
            }
            // Attribute names in lower case: the case rule lowers one character after a blank.
            const qsizetype blank = e.open.indexOf(u' ');
            // ApplyTagCase lowers up to and including the character after the first blank, so that
            // character must already be lower case or the attribute name would change.
            if (m.hasMatch() && blank > 0) {
                EXPECT_TRUE(e.open[blank + 1].isLower()) << qPrintable(entry);
            }
        }
    }
    // Typing "<ta" finds the table before the cell.
    const QStringList snippets = mMain::ReadSnippetFile(source("data/config/tags.txt"));
    // ReadSnippetFile keeps the file's order, so the first entry matching "<ta" in any case is the
    // one typing finds first.
    const auto first = std::find_if(snippets.begin(), snippets.end(), [](const QString &s) {
        return s.startsWith("<ta", Qt::CaseInsensitive);
    });
    ASSERT_NE(first, snippets.end());
    EXPECT_EQ(*first, "<TABLE>    </TABLE>");
}

TEST(ShippedPalette, IsA24BitBitmapThatTheGeneratorReproduces)
{
    const QByteArray bmp = TestEnv::readAll(source("data/config/pal.bmp"));
    // The 54-byte header must be present before any field is read from it.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_TRUE(bmp.startsWith("BM"));
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bmp.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bmp.constData() + at); };
    const quint32 width = u32(18), height = u32(22);
    EXPECT_EQ(u16(28), 24);
    EXPECT_EQ(u32(2), quint32(bmp.size()));
    // Each row of 3-byte pixels is padded to a multiple of 4. For example, width 5 gives 15 + 3 =
    // 18, and 18 & ~3 = 16 bytes per row.
    EXPECT_EQ(quint32(bmp.size()), 54 + ((width * 3 + 3) & ~3u) * height);

    const QString python = QStandardPaths::findExecutable("python3");
    // Without python3 the generator check is skipped, but the header checks above still run.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not found";
    QTemporaryDir dir;
    const QString out = dir.filePath("pal.bmp");
    // The script must exit with 0 and write a file identical byte for byte to the shipped palette.
    EXPECT_EQ(QProcess::execute(python, {source("scripts/make-palette"), out}), 0);
    EXPECT_EQ(TestEnv::readAll(out), bmp);
}
