// SPDX-License-Identifier: GPL-3.0-or-later
// Pages in many encodings read, changed and written back: only the changed bytes differ.
#include "documents/Document.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unicode/ucnv.h>

namespace {

// The bytes of text in an ICU converter, made independently of the program's own codec.
QByteArray icuBytes(const QString &text, const char *converter)
{
    // Opens the named ICU converter and converts the whole text in one call. A failed open or
    // conversion is reported as a non-fatal gtest failure naming the converter, and the function
    // still returns whatever ICU wrote.
    UErrorCode status = U_ZERO_ERROR;
    UConverter *c = ucnv_open(converter, &status);
    EXPECT_TRUE(U_SUCCESS(status)) << converter;
    // The buffer allows eight bytes per UTF-16 unit plus sixteen, for multi-byte sequences and the
    // shift escapes of stateful converters such as ISO-2022-JP; the real length comes back from
    // ucnv_fromUChars.
    QByteArray out(text.size() * 8 + 16, '\0');
    // ucnv_fromUChars flushes at the end of the input, so a page that ends inside a shifted
    // ISO-2022-JP run still gets its escape back.
    const int32_t n = ucnv_fromUChars(c, out.data(), int32_t(out.size()),
                                      reinterpret_cast<const UChar *>(text.utf16()),
                                      int32_t(text.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << converter << " " << u_errorName(status);
    ucnv_close(c);
    // Cuts the zero-filled buffer to the n bytes ICU reported as written.
    out.truncate(n);
    return out;
}

// One fixture row per encoding. The label may be an alias of the name: the windows-1252 row
// declares ISO-8859-1 and the gbk row declares gb2312, so the document must map labels to
// canonical names. The converter may differ as well, with windows-949 making the euc-kr page and
// windows-31j the shift_jis one.
struct Page {
    const char *name;       // the encoding the document should have
    const char *label;      // what the page declares ("" for none)
    const char *converter;  // ICU converter making the fixture
    // Empty except in the two UTF-16 rows, whose label is empty, so there the byte order mark
    // alone identifies the encoding.
    QByteArray bom;
    QString sample;         // text of the page's script
    QString typed;          // a character typed into it
};

// Each page is written, loaded, saved unchanged and then saved with text typed into it; every
// stage must give exactly the bytes ICU produces for the same text.
TEST(EncodedFiles, ReadChangedAndWrittenBackInTheirEncoding)
{
    const Page pages[] = {
        {"utf-8", "utf-8", "UTF-8", {}, QStringLiteral("Grüße, ╔═╗ ✓"), QStringLiteral("€")},
        {"windows-1252", "ISO-8859-1", "windows-1252", {}, QStringLiteral("Grüße € œ"),
         QStringLiteral("ß")},
        {"euc-kr", "EUC-KR", "windows-949", {}, QStringLiteral("한국어 문서"),
         QStringLiteral("글")},
        {"shift_jis", "Shift_JIS", "windows-31j", {}, QStringLiteral("日本語の文書です"),
         QStringLiteral("字")},
        {"euc-jp", "EUC-JP", "EUC-JP", {}, QStringLiteral("日本語の文書"), QStringLiteral("字")},
        {"iso-2022-jp", "ISO-2022-JP", "ISO-2022-JP", {}, QStringLiteral("日本語の文書"),
         QStringLiteral("字")},
        {"gb18030", "GB18030", "GB18030", {}, QStringLiteral("简体中文文档"),
         QStringLiteral("字")},
        {"gbk", "gb2312", "GBK", {}, QStringLiteral("简体中文"), QStringLiteral("字")},
        {"big5", "big5", "Big5", {}, QStringLiteral("繁體中文文件"), QStringLiteral("字")},
        {"koi8-r", "koi8-r", "KOI8-R", {}, QStringLiteral("Русский текст"),
         QStringLiteral("ж")},
        {"windows-1251", "windows-1251", "windows-1251", {}, QStringLiteral("Українська"),
         QStringLiteral("ї")},
        {"iso-8859-2", "latin2", "ISO-8859-2", {}, QStringLiteral("Žluťoučký kůň"),
         QStringLiteral("ř")},
        {"iso-8859-7", "iso-8859-7", "ISO-8859-7", {}, QStringLiteral("Ελληνικά"),
         QStringLiteral("λ")},
        {"utf-16le", "", "UTF-16LE", QByteArray("\xFF\xFE", 2), QStringLiteral("Grüße 日本 😀"),
         QStringLiteral("字")},
        {"utf-16be", "", "UTF-16BE", QByteArray("\xFE\xFF", 2), QStringLiteral("Ελληνικά"),
         QStringLiteral("😀")},
    };
    QTemporaryDir dir;
    for (const Page &p : pages) {
        SCOPED_TRACE(p.name);
        // An empty label, whose first character is zero, leaves the page without a meta element.
        const QString meta = *p.label ? QStringLiteral("<meta charset=\"%1\">")
                                            .arg(QLatin1String(p.label))
                                      : QString();
        const QString head = QStringLiteral("<!DOCTYPE html>\n<html><head>") + meta
                             + QStringLiteral("<title>t</title></head>\n<body><p>");
        const QString tail = p.sample + QStringLiteral("</p>\n</body></html>\n");
        // head and tail are encoded as one string here but kept apart so the typed text can later
        // be spliced between them.
        const QByteArray bytes = p.bom + icuBytes(head + tail, p.converter);
        const QString path = dir.filePath(QStringLiteral("%1.html").arg(QLatin1String(p.name)));
        TestEnv::writeAll(path, bytes);

        Document doc;
        doc.setMode(0);
        QByteArray utf8;
        Document::Error error;
        ASSERT_TRUE(doc.loadUtf8(path, &utf8, &error)) << error.description.toStdString();
        // The expected value is the canonical name from the row, not the declared label.
        EXPECT_EQ(doc.encoding().name, QByteArray(p.name));
        EXPECT_TRUE(doc.decodedCleanly());
        // The BOM is not part of the loaded text; the rest must equal the page text exactly.
        ASSERT_EQ(QString::fromUtf8(utf8), head + tail);

        // Unchanged, the page saves to its own bytes.
        ASSERT_TRUE(doc.saveUtf8(path, utf8, &error)) << error.description.toStdString();
        // Compared byte for byte with the fixture, so both the BOM and the original encoding must
        // be restored.
        EXPECT_EQ(TestEnv::readAll(path), bytes);

        // A character and a blank typed after "<p>": the bytes before and after them stay as
        // they were (the blank ends a shifted run of ISO-2022-JP before the old text).
        const QString typed = p.typed + u' ';
        // saveUtf8 takes the whole changed page as UTF-8, not just the inserted part.
        const QByteArray changed = (head + typed + tail).toUtf8();
        ASSERT_TRUE(doc.saveUtf8(path, changed, &error)) << error.description.toStdString();
        const QByteArray saved = TestEnv::readAll(path);
        // cut is where the typed text begins in the file: the BOM plus the encoded head. For
        // utf-16le that is 2 + 2 × head.size() bytes.
        const qsizetype cut = p.bom.size() + icuBytes(head, p.converter).size();
        EXPECT_EQ(saved.left(cut), bytes.left(cut));
        // right(bytes.size() - cut) is the old tail, which must now end the new file unchanged.
        EXPECT_EQ(saved.right(bytes.size() - cut), bytes.mid(cut));
        // Finally, the whole file must match a fresh ICU encoding of the changed page.
        EXPECT_EQ(saved, p.bom + icuBytes(head + typed + tail, p.converter));
    }
}

// Each file holds bytes its encoding cannot decode: a sequence that doesn't fit, a sequence cut at
// the end of the file, or stray bytes. Loading must still succeed and flag the decode as unclean,
// and both save paths must reproduce the file exactly.
TEST(EncodedFiles, BytesThatDoNotDecodeAreKeptAndWrittenBack)
{
    // Literals are split after a hex escape because an escape takes every following hex digit, so
    // "\xDF" "e" stays two bytes. The UTF-16 row gives its length of 7 because it holds zero
    // bytes: a BOM, two full units and one lone byte.
    const struct { const char *name; QByteArray bytes; const char *encoding; } files[] = {
        {"utf-8 declared, latin bytes", "<meta charset=utf-8><p>gr\xFC\xDF" "e</p>\n", "utf-8"},
        {"utf-8 cut at the end", "<meta charset=utf-8>\xE2\x82", "utf-8"},
        {"euc-kr with bytes outside it", "<meta charset=euc-kr>\xC7\xD1\xFF\xFE\xB1\xDB\n",
         "euc-kr"},
        {"euc-kr lead byte at the end", "<meta charset=euc-kr>\xC7\xD1\xC7", "euc-kr"},
        {"shift_jis lead byte without its trail", "<meta charset=shift_jis>\x93\xFA\x82\n",
         "shift_jis"},
        {"iso-2022-jp with a stray 8-bit byte", "<meta charset=iso-2022-jp>\x1B$BF|\x1B(B\xA4",
         "iso-2022-jp"},
        {"utf-16 with an odd byte", QByteArray("\xFF\xFEh\0i\0!", 7), "utf-16le"},
    };
    // One path is reused, and each row overwrites the file before loading it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.html"));
    for (const auto &f : files) {
        SCOPED_TRACE(f.name);
        TestEnv::writeAll(path, f.bytes);
        Document doc;
        QString text;
        Document::Error error;
        ASSERT_TRUE(doc.load(path, &text, &error)) << error.description.toStdString();
        EXPECT_EQ(doc.encoding().name, QByteArray(f.encoding));
        EXPECT_FALSE(doc.decodedCleanly());
        // A bad byte is a character of its own, never U+FFFD.
        EXPECT_FALSE(text.contains(QChar(0xFFFD)));
        // Text that carries the kept bad bytes must save back to the file's exact bytes.
        ASSERT_TRUE(doc.save(path, text, &error));
        EXPECT_EQ(TestEnv::readAll(path), f.bytes);
        QByteArray utf8;
        // The same round trip through the UTF-8 form: the bad bytes must survive there too.
        ASSERT_TRUE(doc.loadUtf8(path, &utf8, &error));
        ASSERT_TRUE(doc.saveUtf8(path, utf8, &error));
        EXPECT_EQ(TestEnv::readAll(path), f.bytes);
    }
}

// With character references on, a character EUC-KR lacks is written as a numeric reference. With
// them off, the save fails, leaves the file as it was and names the encoding in the error.
TEST(EncodedFiles, CharactersTheEncodingLacks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k.html"));
    const QByteArray page = "<meta charset=euc-kr>\xC7\xD1";
    // &#128512; is the decimal reference for U+1F600, the emoji appended below.
    const struct { const char *name; bool charRefs; bool saved; QByteArray bytes; } rows[] = {
        {"page: reference", true, true, page + "&#128512;"},
        {"text file: refused, file untouched", false, false, page},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // The page is rewritten for each row because the first row's successful save changes the
        // file.
        TestEnv::writeAll(path, page);
        Document doc;
        QString text;
        Document::Error error;
        ASSERT_TRUE(doc.load(path, &text, &error));
        doc.setCharRefs(r.charRefs);
        const QString added = text + QStringLiteral("😀");
        // needsEncodingChange predicts the save: it is true exactly in the row where the save is
        // refused.
        EXPECT_EQ(doc.needsEncodingChange(added), !r.saved);
        EXPECT_EQ(doc.save(path, added, &error), r.saved);
        EXPECT_EQ(TestEnv::readAll(path), r.bytes);
        if (!r.saved) {
            EXPECT_TRUE(error.description.contains(QStringLiteral("EUC-KR")));
        }
    }
}

// An undeclared KOI8-R file sniffs as the windows-1252 fallback. A forced choice or a user
// fallback then reads it correctly, and a later setEncoding changes only how it is written.
TEST(EncodedFiles, ReadingInAnEncodingTheUserChose)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ru.txt"));
    // KOI8-R without a declaration reads as the fallback until the user says which it is.
    const QByteArray bytes = icuBytes(QStringLiteral("Привет\n"), "KOI8-R");
    TestEnv::writeAll(path, bytes);
    Document doc;
    QString text;
    Document::Error error;
    ASSERT_TRUE(doc.load(path, &text, &error));
    EXPECT_EQ(doc.encoding().name, QByteArray("windows-1252"));
    // forced overrides sniffing, and encodingSource then reports Chosen.
    Document::ReadChoice choice;
    // The second member is the BOM flag, off for KOI8-R.
    choice.forced = TextEncoding{"koi8-r", false};
    ASSERT_TRUE(doc.load(path, &text, &error, choice));
    EXPECT_EQ(text, QStringLiteral("Привет\n"));
    EXPECT_EQ(doc.encoding().name, QByteArray("koi8-r"));
    EXPECT_EQ(int(doc.encodingSource()), int(EncodingSniffer::Source::Chosen));
    // The user's fallback for undeclared files that aren't UTF-8.
    choice = {};
    choice.fallback = "koi8-r";
    ASSERT_TRUE(doc.load(path, &text, &error, choice));
    EXPECT_EQ(text, QStringLiteral("Привет\n"));
    // Saved in another encoding: the same text, the new bytes.
    doc.setEncoding({"utf-16le", true});
    ASSERT_TRUE(doc.save(path, text, &error));
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("\xFF\xFE", 2) + icuBytes(text, "UTF-16LE"));
    // Reloaded without any choice, the BOM alone finds the encoding, and the expected value
    // carries the BOM flag as well as the name.
    ASSERT_TRUE(doc.load(path, &text, &error));
    EXPECT_EQ(text, QStringLiteral("Привет\n"));
    EXPECT_EQ(doc.encoding(), (TextEncoding{"utf-16le", true}));
}

} // namespace
