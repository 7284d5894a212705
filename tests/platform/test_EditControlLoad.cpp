// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing the whole text of the edit control, as loading a file does.
#include "platform/EditControl.h"

#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using Sci = QsciScintillaBase;

QsciScintilla *primaryView(EditControl &edit)
{
    return qobject_cast<QsciScintilla *>(edit.focusProxy());
}

} // namespace

// The views are not told of the insertion itself; the control still reports the change once
// and later edits as before.
TEST(EditControlLoad, ReportsTheNewTextOnceAndLaterEditsAsBefore)
{
    EditControl edit;
    edit.setText(QStringLiteral("old text\r\nsecond line"));
    edit.setSelText(QStringLiteral("typed "));
    QSignalSpy changes(&edit, &EditControl::TextChange);
    edit.setTextUtf8(QByteArray("<P>Gr\xC3\xBC\xC3\x9F" "e</P>\r\n<P>two</P>\r\n"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(edit.Text(), QString::fromUtf8("<P>Gr\xC3\xBC\xC3\x9F" "e</P>\r\n<P>two</P>\r\n"));
    EXPECT_EQ(edit.LineCount(), 3);
    EXPECT_TRUE(edit.isModified());
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_EQ(edit.SelStart(), 0);

    edit.setSelText(QStringLiteral("x"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(edit.Text().startsWith(QStringLiteral("<P>Gr")));
}

// A number margin sized for a short text must grow when a long one is loaded.
TEST(EditControlLoad, LineNumberMarginFitsTheLastLine)
{
    EditControl edit;
    edit.setLineNumbering(true);
    QByteArray text;
    for (int i = 0; i < 123456; ++i) text += "line\r\n";
    edit.setTextUtf8(text);
    QsciScintilla *view = primaryView(edit);
    ASSERT_NE(view, nullptr);
    const long needed = view->SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, "123457");
    EXPECT_GE(view->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0UL), needed);
}

// An edit that takes the text past another power of ten widens the margin as well.
TEST(EditControlLoad, LineNumberMarginFollowsEditsThatAddDigits)
{
    EditControl edit;
    edit.resize(400, 300);
    edit.show();
    edit.setLineNumbering(true);
    edit.setTextUtf8(QByteArray("x\r\n").repeated(99));
    QsciScintilla *view = primaryView(edit);
    ASSERT_NE(view, nullptr);
    const long needed = view->SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, "1000001");
    ASSERT_LT(view->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0UL), needed);

    edit.SetSel({0, 0, 0, 0});
    edit.setSelText(QStringLiteral("y\r\n").repeated(1000000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0UL) >= needed; }, 5000));
}

// Keys typed at the end of a large page, of many lines or of one long line, are each reported
// once, undone to the page as it was, and leave the caret's column right. (What a key costs
// against the page's size is measured by bench/typing.sh.)
TEST(EditControlLoad, TypingAtTheEndOfALargePageKeepsTheCaretAndUndo)
{
    QByteArray lines;
    while (lines.size() < 30 * 1024 * 1024)
        lines += "<p>Paragraph: <b>bold</b> <a href=\"p.htm\">link</a> and \xC3\xA4.</p>\r\n";
    QByteArray oneLine;
    while (oneLine.size() < 2 * 1024 * 1024)
        oneLine += "<p>One line: <b>bold</b> \xE2\x82\xAC and \xF0\x9D\x84\x9E.</p>";
    const struct {
        const char *name;
        QByteArray text;
        int keys;
    } pages[] = {{"small page", "<p>small</p>\r\n<p>page</p>", 20},
                 {"30 MB of lines", lines, 20},
                 {"2 MB in one line", oneLine, 4}};
    const QString typed = QStringLiteral("ab cd ef gh ij kl mn");
    for (const auto &page : pages) {
        SCOPED_TRACE(page.name);
        EditControl edit;
        edit.setTextUtf8(page.text);
        const int last = edit.LineCount() - 1;
        const int end = edit.lineLength(last);
        edit.SetSel({last, end, last, end});
        QSignalSpy changes(&edit, &EditControl::TextChange);
        for (int i = 0; i < page.keys; ++i) {
            QTest::keyClick(edit.focusProxy(), typed[i].toLatin1());
            // What the document window asks after every key: the caret and the indentation.
            const EditControl::Range caret = edit.GetSel();
            edit.leadingBlanks(caret.startLine);
            ASSERT_EQ(caret.endCol, end + i + 1);
        }
        EXPECT_EQ(changes.count(), page.keys);
        EXPECT_EQ(edit.lineText(last).right(page.keys), typed.left(page.keys));
        while (edit.CanUndo())
            edit.Undo();
        EXPECT_EQ(QByteArray(edit.textUtf8()), page.text);
    }
}
