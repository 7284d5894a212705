// SPDX-License-Identifier: GPL-3.0-or-later
// .editorconfig rules for files in a tree of folders, and the text rules they ask for.
#include "encodings/FileStyle.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using K = LineEnds::Kind;

// forFile reads .editorconfig files from the file's folder upward and stops at the one marked root
// = true. Closer files and later sections override earlier ones, and values the format does not
// define are ignored.
TEST(FileStyle, RulesOfTheFoldersUpToTheRoot)
{
    QTemporaryDir dir;
    const QString top = dir.filePath(QStringLiteral("site"));
    QDir().mkpath(top + QStringLiteral("/legacy/old"));
    QDir().mkpath(top + QStringLiteral("/css"));
    // Above the root: never read.
    TestEnv::writeAll(dir.filePath(QStringLiteral(".editorconfig")),
                      "[*]\ncharset = utf-16le\ntab_width = 3\n");
    TestEnv::writeAll(top + QStringLiteral("/.editorconfig"),
                      "root = true\n[*]\nend_of_line = lf\ncharset = utf-8\n"
                      "[*.html]\nindent_style = tab\ntab_width = 4\n"
                      "trim_trailing_whitespace = true\ninsert_final_newline = true\n"
                      "[legacy/**]\ncharset = latin1\nend_of_line = crlf\n"
                      "indent_style = space\nindent_size = 2\n");
    // These values exercise the parser: upper-case CR is accepted, utf-8-bom maps to Utf8Bom,
    // indent_size = tab takes tab_width 8, and the unknown "maybe" leaves trimming unset rather
    // than false.
    TestEnv::writeAll(top + QStringLiteral("/css/.editorconfig"),
                      "[*.css]\nindent_size = tab\ntab_width = 8\nend_of_line = CR\n"
                      "charset = utf-8-bom\ninsert_final_newline = false\n"
                      "trim_trailing_whitespace = maybe\n");
    // An empty optional means no rule applies to that property for the file.
    const struct {
        const char *file;
        std::optional<TextEncoding> charset;
        std::optional<K> eol;
        std::optional<bool> tabs;
        std::optional<int> indent;
        std::optional<int> tabWidth;
        std::optional<bool> trim;
        std::optional<bool> finalNewline;
    } rows[] = {
        {"/readme.txt", TextEncoding::Utf8, K::LF, {}, {}, {}, {}, {}},
        // indent_style = tab makes indent_size the tab width (the library's rule).
        {"/index.html", TextEncoding::Utf8, K::LF, true, 4, 4, true, true},
        {"/legacy/old/page.html", TextEncoding::Windows1252, K::CRLF, false, 2, 4, true, true},
        {"/css/site.css", TextEncoding::Utf8Bom, K::CR, {}, 8, 8, {}, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.file);
        const FileStyle s = FileStyle::forFile(top + QLatin1String(r.file));
        EXPECT_EQ(s.charset, r.charset);
        EXPECT_EQ(s.endOfLine, r.eol);
        EXPECT_EQ(s.indentWithTabs, r.tabs);
        EXPECT_EQ(s.indentSize, r.indent);
        EXPECT_EQ(s.tabWidth, r.tabWidth);
        EXPECT_EQ(s.trimTrailingWhitespace, r.trim);
        EXPECT_EQ(s.insertFinalNewline, r.finalNewline);
    }
    // An empty or relative path yields no rules at all.
    EXPECT_TRUE(FileStyle::forFile(QString()).isEmpty());
    EXPECT_TRUE(FileStyle::forFile(QStringLiteral("relative.html")).isEmpty());
}

// trimTrailingWhitespace drops blanks and tabs before each line break of any kind, and at the end
// of the text, keeping the break itself. withFinalNewline appends the given break only when the
// text does not already end in a break of any kind, and leaves empty text empty.
TEST(FileStyle, TrimmingAndTheFinalLineBreak)
{
    EXPECT_EQ(FileStyleText::trimTrailingWhitespace("a  \r\n\tb\t\n  \rc "),
              QByteArray("a\r\n\tb\n\rc"));
    EXPECT_EQ(FileStyleText::withFinalNewline("a\r\nb", "\r\n"), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(FileStyleText::withFinalNewline("a\r", "\n"), QByteArray("a\r"));
    EXPECT_EQ(FileStyleText::withFinalNewline("", "\n"), QByteArray());
}

} // namespace
