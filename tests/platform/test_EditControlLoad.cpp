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
