// SPDX-License-Identifier: GPL-3.0-or-later
// A document window keeps its file's encoding and line endings, and changes them on request.
#include "TestDocumentHost.h"

#include "documents/FileTypes.h"
#include "platform/EditControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMdiSubWindow>
#include <QTest>

#include <unicode/ucnv.h>

namespace {

// Encodes text with an ICU converter so expected file bytes do not come from the code under test.
// The buffer allows eight bytes per UTF-16 unit plus sixteen spare. If opening or converting
// fails, status carries the error and the result is truncated to empty.
QByteArray icuBytes(const QString &text, const char *converter)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *c = ucnv_open(converter, &status);
    QByteArray out(text.size() * 8 + 16, '\0');
    const int32_t n = ucnv_fromUChars(c, out.data(), int32_t(out.size()),
                                      reinterpret_cast<const UChar *>(text.utf16()),
                                      int32_t(text.size()), &status);
    ucnv_close(c);
    out.truncate(U_SUCCESS(status) ? n : 0);
    return out;
}

// Members are destroyed in reverse order of declaration, so the host goes first while the prompter
// and the temporary directory still exist.
class FileFormats : public ::testing::Test {
protected:
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        TestEnv::writeAll(path, bytes);
        return path;
    }
    // Key clicks go to the edit control's focus proxy, the widget that really receives keyboard
    // input.
    static QWidget *keys(frmDocument *doc) { return doc->htmText()->focusProxy(); }
    void close(frmDocument *doc)
    {
        // Clearing the save flag first means that closing the window finds no unsaved changes to
        // ask about.
        doc->setSave(false);
        qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close();
    }

    QTemporaryDir m_dir;
    ScriptedPrompter prompter;
    TestDocumentHost host;
};

// Typing a new line at the end of the first line, then saving: the new break is the file's
// (the kind most lines have in a mixed file), every other byte stays, whatever the project
// says about line endings.
TEST_F(FileFormats, LineEndingsAreKeptAndNewLinesTakeTheFilesKind)
{
    // The project gets a path inside the temporary directory and asks for CR LF. Each row's saved
    // bytes still use the file's own kind of break, which shows that the project setting loses to
    // the file.
    host.workspace.project().setName(m_dir.filePath(QStringLiteral("site.pmp")));
    host.workspace.project().setLineDel(0);   // the project asks for CR LF
    // In the "mixed, mostly LF" row there are two LF breaks and one CR LF. The panel shows
    // "Mixed", and the typed break is LF. In "one line" there is no break at all, so LF is used:
    // "ab" + "\n" + "x".
    const struct { const char *name; QByteArray bytes; QByteArray saved; const char *shown; }
        rows[] = {
            {"LF", "ab\ncd\n", "ab\nx\ncd\n", "LF"},
            {"CR LF", "ab\r\ncd\r\n", "ab\r\nx\r\ncd\r\n", "CR LF"},
            {"CR", "ab\rcd\r", "ab\rx\rcd\r", "CR"},
            {"mixed, mostly LF", "ab\ncd\r\nef\n", "ab\nx\ncd\r\nef\n", "Mixed"},
            {"one line", "ab", "ab\nx", "LF"},
        };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Every row writes to the same file name. The previous row's window is closed at the end
        // of the loop, so the overwrite does not collide with an open document.
        const QString path = file(QStringLiteral("eol.txt"), r.bytes);
        frmDocument *doc = host.commands->LoadNewDoc(path);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(host.panels.value(QStringLiteral("EOL")), QLatin1String(r.shown));
        doc->htmText()->SetFocus();
        doc->htmText()->SetSel({0, 2, 0, 2}, true);
        QTest::keyClick(keys(doc), Qt::Key_Return);
        QTest::keyClick(keys(doc), Qt::Key_X);
        host.commands->FileSave();
        EXPECT_EQ(TestEnv::readAll(path), r.saved);
        close(doc);
    }
}

TEST_F(FileFormats, ConvertLineEndingsIsOneUndoableCommand)
{
    // The file holds one break of each kind (CR LF, LF, CR), and its last line has no break, so no
    // kind wins and the panel shows "Mixed".
    const QString path = file(QStringLiteral("mixed.txt"), "a\r\nb\nc\rd");
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(host.panels.value(QStringLiteral("EOL")), QStringLiteral("Mixed"));
    prompter.answer(0, QStringLiteral("Convert Line Endings"));   // LF
    host.commands->ConvertLineEnds();
    EXPECT_EQ(host.panels.value(QStringLiteral("EOL")), QStringLiteral("LF"));
    host.commands->FileSave();
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("a\nb\nc\nd"));
    // A single Undo brings back all three original breaks, which proves the conversion was
    // recorded as one undoable step.
    doc->htmText()->Undo();
    EXPECT_EQ(doc->htmText()->textUtf8(), QByteArray("a\r\nb\nc\rd"));
    close(doc);
}

TEST_F(FileFormats, AKoreanPageOpensShowsItsEncodingAndSavesInIt)
{
    const QString text = QStringLiteral("<html><head><meta charset=\"EUC-KR\"></head>\n"
                                        "<body><p>한국어</p></body></html>\n");
    const QByteArray bytes = icuBytes(text, "windows-949");
    const QString path = file(QStringLiteral("ko.html"), bytes);
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->htmText()->Text(), text);
    EXPECT_EQ(host.panels.value(QStringLiteral("Enc")), QStringLiteral("EUC-KR"));
    // A Korean character typed in is saved as EUC-KR bytes, not as a reference.
    doc->htmText()->SetFocus();
    doc->htmText()->SetSel({1, 9, 1, 9}, true);
    doc->htmText()->setSelText(QStringLiteral("글"));
    host.commands->FileSave();
    QString changed = text;
    changed.insert(text.indexOf(u"한"), QStringLiteral("글"));
    EXPECT_EQ(TestEnv::readAll(path), icuBytes(changed, "windows-949"));

    // Save with Encoding: UTF-8, and the page's declaration follows when the user agrees.
    prompter.answer(0, QStringLiteral("Save with Encoding"));   // UTF-8
    // The second question mentions the new declaration. Yes lets the meta charset be rewritten
    // from EUC-KR to UTF-8, as the expected page below shows.
    prompter.answer(Prompter::Yes, QStringLiteral("\"UTF-8\""));
    host.commands->SaveWithEncoding();
    QString utf8Page = changed;
    utf8Page.replace(QStringLiteral("EUC-KR"), QStringLiteral("UTF-8"));
    EXPECT_EQ(TestEnv::readAll(path), utf8Page.toUtf8());
    EXPECT_EQ(host.panels.value(QStringLiteral("Enc")), QStringLiteral("UTF-8"));
    // Save() is false once the save has written the file, so no changes are left pending.
    EXPECT_FALSE(doc->Save());
    close(doc);
}

TEST_F(FileFormats, ReopenWithEncodingReadsTheFileAgainInTheChosenOne)
{
    const QByteArray bytes = icuBytes(QStringLiteral("Привет, мир\n"), "KOI8-R");
    const QString path = file(QStringLiteral("ru.txt"), bytes);
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    // Without a declaration the KOI8-R bytes are first taken as Windows-1252.
    EXPECT_EQ(host.panels.value(QStringLiteral("Enc")), QStringLiteral("Windows-1252"));
    prompter.answer(4, QStringLiteral("Reopen with Encoding"));   // a wrong guess first...
    host.commands->ReopenWithEncoding();
    // The position of KOI8-R is looked up in the choices offered by the last prompt, rather than
    // fixed, so the test does not depend on the order of the list.
    const qsizetype koi8 = prompter.lastChoices.indexOf(QStringLiteral("KOI8-R"));
    ASSERT_GE(koi8, 0);
    // ...then changes since: the question comes first, No keeps them.
    doc->htmText()->setSelText(QStringLiteral("x"));
    prompter.answer(int(koi8), QStringLiteral("Reopen with Encoding"));
    // No keeps the typed change and leaves the encoding alone, so Save() stays true.
    prompter.answer(Prompter::No, QStringLiteral("drops the changes"));
    host.commands->ReopenWithEncoding();
    EXPECT_TRUE(doc->Save());
    prompter.answer(int(koi8), QStringLiteral("Reopen with Encoding"));
    // Yes drops the typed "x" and reads the file again as KOI8-R. The text then matches the
    // original and nothing is left pending.
    prompter.answer(Prompter::Yes, QStringLiteral("drops the changes"));
    host.commands->ReopenWithEncoding();
    EXPECT_EQ(doc->htmText()->Text(), QStringLiteral("Привет, мир\n"));
    EXPECT_EQ(host.panels.value(QStringLiteral("Enc")), QStringLiteral("KOI8-R"));
    EXPECT_FALSE(doc->Save());
    host.commands->FileSave();
    // Saving without edits writes exactly the original KOI8-R bytes back.
    EXPECT_EQ(TestEnv::readAll(path), bytes);
    close(doc);
}

TEST_F(FileFormats, UndecodableBytesGiveANoticeAndSaveBackUnchanged)
{
    const QByteArray bytes = "<meta charset=utf-8>\n<p>caf\xE9 \xFF</p>\n";
    const QString path = file(QStringLiteral("bad.html"), bytes);
    // 0xE9 followed by a space, and 0xFF, are not valid UTF-8, so loading raises a notice that an
    // Ok answer dismisses.
    prompter.answer(Prompter::Ok, QStringLiteral("are not valid UTF-8"));
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    doc->htmText()->SetSel({1, 0, 1, 0}, true);
    doc->htmText()->setSelText(QStringLiteral("<b>é</b>"));
    host.commands->FileSave();
    // The typed é is written as its UTF-8 bytes, while the bytes that could not be decoded are
    // written back as they were.
    EXPECT_EQ(TestEnv::readAll(path),
              QByteArray("<meta charset=utf-8>\n<b>\xC3\xA9</b><p>caf\xE9 \xFF</p>\n"));
    close(doc);
}

// A tree with .editorconfig files: what they say goes before the settings for their files.
TEST_F(FileFormats, EditorConfigRulesApplyToTheFilesTheyMatch)
{
    const QString top = m_dir.filePath(QStringLiteral("site"));
    QDir().mkpath(top + QStringLiteral("/legacy"));
    TestEnv::writeAll(top + QStringLiteral("/.editorconfig"),
                      "root = true\n[*.html]\nindent_style = tab\ntab_width = 3\n"
                      "trim_trailing_whitespace = true\ninsert_final_newline = true\n"
                      "[legacy/*]\ncharset = latin1\nend_of_line = crlf\n"
                      "indent_style = space\nindent_size = 2\n");
    const struct {
        const char *name;
        const char *file;
        QByteArray bytes;
        const char *encoding;   // as the status bar shows it
        int tabWidth;
        bool tabs;
        QByteArray saved;       // after typing "x" at the start
    } rows[] = {
        {"page: tabs, trimmed, final line break", "/a.html", "<p>a</p>  \n<p>b</p>\t", "UTF-8",
         3, true, "x<p>a</p>\n<p>b</p>\n"},
        // Valid UTF-8 bytes, but the folder says latin1: read as Windows-1252.
        {"legacy text: latin1 over valid UTF-8", "/legacy/a.txt", "caf\xC3\xA9  \n",
         "Windows-1252", 2, false, "xcaf\xC3\xA9  \n"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const QString path = top + QLatin1String(r.file);
        TestEnv::writeAll(path, r.bytes);
        frmDocument *doc = host.commands->LoadNewDoc(path);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(host.panels.value(QStringLiteral("Enc")), QLatin1String(r.encoding));
        EXPECT_EQ(doc->htmText()->TabSize(), r.tabWidth);
        // ExpandTabs is the opposite of indenting with tabs: indent_style = space turns it on.
        EXPECT_EQ(doc->htmText()->ExpandTabs(), !r.tabs);
        doc->htmText()->SetSel({0, 0, 0, 0}, true);
        doc->htmText()->setSelText(QStringLiteral("x"));
        host.commands->FileSave();
        EXPECT_EQ(TestEnv::readAll(path), r.saved);
        close(doc);
    }
    // A new document saved into the legacy folder takes its encoding and line endings.
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true, QStringLiteral("txt"));
    ASSERT_NE(doc, nullptr);
    doc->htmText()->setText(QStringLiteral("caf\u00e9\nend\n"));
    // The path is only known at save time, so the legacy rules are applied then. é becomes the
    // single Latin-1 byte 0xE9, and each LF becomes CR LF.
    ASSERT_TRUE(doc->SaveFile(top + QStringLiteral("/legacy/new.txt"), false));
    EXPECT_EQ(TestEnv::readAll(top + QStringLiteral("/legacy/new.txt")),
              QByteArray("caf\xE9\r\nend\r\n"));
    close(doc);
}

} // namespace
