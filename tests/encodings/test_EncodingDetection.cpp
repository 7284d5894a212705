// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding labels, the detection order, declarations found in a page's head, line endings.
#include "encodings/EncodingLabels.h"
#include "encodings/EncodingSniffer.h"
#include "encodings/LineEnds.h"

#include <gtest/gtest.h>

namespace {

using Source = EncodingSniffer::Source;

// nameOf trims surrounding blanks and ignores case, as " ISO-8859-1 " and "UTF8" show. Several
// labels fold into one name: latin1, us-ascii and ISO-8859-1 all give windows-1252, and iso-8859-9
// gives windows-1254. Unknown, empty, "replacement" and "x-user-defined" labels give an empty
// name.
TEST(EncodingLabels, LabelsNameTheirEncoding)
{
    const struct { const char *label; const char *name; } rows[] = {
        {"latin1", "windows-1252"},     {" ISO-8859-1 ", "windows-1252"},
        {"us-ascii", "windows-1252"},   {"EUC-KR", "euc-kr"},
        {"ks_c_5601-1987", "euc-kr"},   {"Shift_JIS", "shift_jis"},
        {"sjis", "shift_jis"},          {"x-sjis", "shift_jis"},
        {"gb2312", "gbk"},              {"GB18030", "gb18030"},
        {"big5-hkscs", "big5"},         {"iso-2022-jp", "iso-2022-jp"},
        {"koi8-r", "koi8-r"},           {"utf-16", "utf-16le"},
        {"UTF8", "utf-8"},              {"iso-8859-9", "windows-1254"},
        {"tis-620", "windows-874"},     {"replacement", ""},
        {"x-user-defined", ""},         {"klingon", ""},
        {"", ""},
    };
    for (const auto &r : rows)
        EXPECT_EQ(EncodingLabels::nameOf(r.label), QByteArray(r.name)) << r.label;
    // Every encoding offered in the menus has a converter.
    for (const QByteArray &name : EncodingLabels::offered())
        EXPECT_NE(EncodingLabels::converterOf(name), nullptr) << name.constData();
}

// sniff(bytes, contentType, fallback) is checked against this priority: a BOM, then the
// Content-Type header, then an XML declaration, then a meta element in the head, then valid UTF-8,
// then the fallback. Each row gives the expected name, BOM flag and source.
TEST(EncodingSniffer, FindsTheEncodingInTheBrowsersOrder)
{
    // Split literals keep "\x9F" and "e" apart as separate bytes, since a hex escape would swallow
    // the following hex digit. utf8 is valid UTF-8 and latin is not.
    const QByteArray utf8 = "<p>gr\xC3\xBC\xC3\x9F" "e</p>";
    const QByteArray latin = "<p>gr\xFC\xDF" "e</p>";
    // An empty contentType means there is no header. fallback is a label, resolved like any other,
    // so an unknown one falls to windows-1252.
    const struct Row {
        const char *name;
        QByteArray bytes;
        const char *contentType;
        const char *fallback;
        const char *encoding;
        bool bom;
        Source source;
    } rows[] = {
        {"utf-8 bom beats everything", "\xEF\xBB\xBF<meta charset=euc-kr>", "text/html; charset=koi8-r",
         "windows-1252", "utf-8", true, Source::Bom},
        {"utf-16le bom", QByteArray("\xFF\xFE<\0p\0", 6), "", "windows-1252", "utf-16le", true,
         Source::Bom},
        {"utf-16be bom", QByteArray("\xFE\xFF\0<\0p", 6), "", "windows-1252", "utf-16be", true,
         Source::Bom},
        {"header beats meta", "<meta charset=euc-kr>", "text/html; charset=Shift_JIS",
         "windows-1252", "shift_jis", false, Source::Transport},
        {"xml declaration", "<?xml version=\"1.0\" encoding='EUC-JP'?><html/>", "",
         "windows-1252", "euc-jp", false, Source::XmlDeclaration},
        {"meta charset unquoted", "<html><head><META CHARSET=EUC-KR>", "", "windows-1252",
         "euc-kr", false, Source::Meta},
        {"meta http-equiv", "<meta http-equiv=\"Content-Type\" "
                            "content=\"text/html; charset=iso-2022-jp\">",
         "", "windows-1252", "iso-2022-jp", false, Source::Meta},
        {"content before http-equiv", "<meta content='text/html;charset=koi8-r' "
                                      "http-equiv='content-type'>",
         "", "windows-1252", "koi8-r", false, Source::Meta},
        {"meta in a comment does not count", "<!-- <meta charset=euc-kr> -->" + latin, "",
         "windows-1252", "windows-1252", false, Source::Fallback},
        {"meta in an attribute does not count", "<a title='<meta charset=euc-kr>'>" + utf8,
         "", "windows-1252", "utf-8", false, Source::Utf8},
        {"unknown label is passed over", "<meta charset=klingon><meta charset=gb2312>", "",
         "windows-1252", "gbk", false, Source::Meta},
        {"declared utf-16 without bom is utf-8", "<meta charset=utf-16>" + latin, "",
         "windows-1252", "utf-8", false, Source::Meta},
        {"undeclared valid utf-8", utf8, "", "windows-1252", "utf-8", false, Source::Utf8},
        {"undeclared ascii", "<p>plain</p>", "", "windows-1252", "utf-8", false, Source::Utf8},
        {"undeclared latin falls back", latin, "", "windows-1252", "windows-1252", false,
         Source::Fallback},
        {"the user's fallback", latin, "", "ISO-8859-2", "iso-8859-2", false, Source::Fallback},
        {"unknown fallback means 1252", latin, "", "nothing", "windows-1252", false,
         Source::Fallback},
    };
    // A declared utf-16 still reports Meta as its source but yields utf-8. A meta inside a comment
    // or an attribute value is skipped, leaving the bytes to decide: latin falls back, utf8 is
    // taken as UTF-8, and plain ASCII also counts as UTF-8.
    for (const Row &r : rows) {
        const EncodingSniffer::Result found = EncodingSniffer::sniff(r.bytes, r.contentType,
                                                                     r.fallback);
        EXPECT_EQ(found.encoding.name, QByteArray(r.encoding)) << r.name;
        EXPECT_EQ(found.encoding.bom, r.bom) << r.name;
        // Source is compared as an int so gtest can print it.
        EXPECT_EQ(int(found.source), int(r.source)) << r.name;
    }
    // Only the head is searched.
    const QByteArray late = QByteArray(EncodingSniffer::HeadSize, ' ') + "<meta charset=euc-kr>";
    EXPECT_EQ(EncodingSniffer::sniff(late).encoding.name, QByteArray("utf-8"));
}

// declarationOf reports where the label sits in the head and how long it is, so mid() returns the
// label with its own spelling and case rather than the canonical name. An XML declaration is found
// before a later meta, and a head with no declaration gives an empty name.
TEST(EncodingSniffer, DeclarationSpanIsTheLabelAsWritten)
{
    const struct { QByteArray head; const char *label; } rows[] = {
        {"<html><meta charset=\"EUC-KR\">", "EUC-KR"},
        {"<meta http-equiv=Content-Type content=\"text/html; charset=Shift_JIS\">",
         "Shift_JIS"},
        {"<?xml version='1.0' encoding=\"iso-8859-1\"?><meta charset=utf-8>", "iso-8859-1"},
    };
    for (const auto &r : rows) {
        const EncodingSniffer::Declaration d = EncodingSniffer::declarationOf(r.head);
        ASSERT_GE(d.labelAt, 0) << r.label;
        EXPECT_EQ(r.head.mid(d.labelAt, d.labelLength), QByteArray(r.label));
    }
    EXPECT_TRUE(EncodingSniffer::declarationOf("<p>none</p>").name.isEmpty());
}

// count tallies each kind of ending, with a CR followed by LF counted as one CRLF. kindOf gives
// None, a single kind or Mixed. mostUsed picks the most frequent, giving LF when there are none
// and CRLF when it ties with CR. For "a\r\nb\r\nc\nd\r" the tally is CRLF 2, LF 1, CR 1, so CRLF
// wins.
TEST(LineEnds, KindsCountsAndConversion)
{
    using K = LineEnds::Kind;
    const struct { const char *name; QByteArray text; K kind; K most; } rows[] = {
        {"none", "one line", K::None, K::LF},
        {"lf", "a\nb\n", K::LF, K::LF},
        {"crlf", "a\r\nb\r\n", K::CRLF, K::CRLF},
        {"cr", "a\rb\r", K::CR, K::CR},
        {"mixed, mostly crlf", "a\r\nb\r\nc\nd\r", K::Mixed, K::CRLF},
        {"crlf and cr tie: crlf", "a\r\n\rb", K::Mixed, K::CRLF},
    };
    for (const auto &r : rows) {
        const LineEnds::Counts c = LineEnds::count(r.text);
        EXPECT_EQ(int(LineEnds::kindOf(c)), int(r.kind)) << r.name;
        EXPECT_EQ(int(LineEnds::mostUsed(c)), int(r.most)) << r.name;
    }
    // convert rewrites every ending, whatever its kind, to the target. For example, "a\r\n\n"
    // converted to CR gives two CRs, because the CRLF counts as one ending.
    EXPECT_EQ(LineEnds::convert("a\r\nb\rc\nd", K::LF), QByteArray("a\nb\nc\nd"));
    EXPECT_EQ(LineEnds::convert("a\nb\r\n", K::CRLF), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(LineEnds::convert("a\r\n\n", K::CR), QByteArray("a\r\r"));
}

} // namespace
