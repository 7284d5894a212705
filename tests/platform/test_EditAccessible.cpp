// SPDX-License-Identifier: GPL-3.0-or-later
// The edit view as assistive technology reads and changes it, in QString (UTF-16) offsets.
#include "platform/EditControl.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <utility>
#include <vector>

namespace {

struct AccessibleCase {
    const char *name;
    QString text;
};

// Short lines with characters of one to four bytes (one a surrogate pair), and one line long
// enough that columns are counted from its nearer end or from the caret.
std::vector<AccessibleCase> accessibleCases()
{
    const QString mixed = QString::fromUtf8("a\xc3\xa9 b\r\n\xe2\x82\xac x \xf0\x9f\x98\x80 y\r\nend");
    QString longLine;
    for (int i = 0; i < 300; ++i)
        longLine += QString::fromUtf8("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80" "ab");
    return {{"short lines", mixed}, {"one long line", longLine + QStringLiteral("\r\ntail")}};
}

// Offsets where a caret can stand (not inside a surrogate pair) spread over the text.
std::vector<int> caretOffsets(const QString &text)
{
    std::vector<int> offsets;
    for (int o : {0, 1, 2, int(text.size()) / 3, int(text.size()) / 2, int(text.size()) - 7,
                  int(text.size()) - 1, int(text.size())}) {
        if (o > 0 && o < text.size() && text.at(o).isLowSurrogate())
            --o;
        offsets.push_back(o);
    }
    return offsets;
}

} // namespace

class EditAccessibleText : public ::testing::TestWithParam<AccessibleCase> {};

TEST_P(EditAccessibleText, ReadsTextCaretAndSelectionAtTheRightOffsets)
{
    const QString &text = GetParam().text;
    EditControl edit;
    edit.resize(500, 300);
    edit.show();
    edit.setText(text);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit.focusProxy());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().editable);
    QAccessibleTextInterface *t = iface->textInterface();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(iface->editableTextInterface(), nullptr);

    EXPECT_EQ(t->characterCount(), text.size());
    EXPECT_EQ(iface->text(QAccessible::Value), text);
    const std::vector<int> at = caretOffsets(text);
    for (size_t i = 0; i + 1 < at.size(); ++i)
        EXPECT_EQ(t->text(at[i], at.back()), text.mid(at[i])) << at[i];

    // The caret set through the interface is where the control types.
    for (int o : at) {
        edit.setText(text);
        t->setCursorPosition(o);
        EXPECT_EQ(t->cursorPosition(), o);
        EXPECT_EQ(t->selectionCount(), 0);
        edit.setSelText(QStringLiteral("|"));
        EXPECT_EQ(edit.Text(), text.left(o) + u'|' + text.mid(o)) << o;
        EXPECT_EQ(t->cursorPosition(), o + 1);
    }

    // A selection both ways, and the control's own selection read back.
    edit.setText(text);
    const int from = at[2];
    const int to = at[at.size() - 2];
    t->setSelection(0, from, to);
    ASSERT_EQ(t->selectionCount(), 1);
    int start = -1, end = -1;
    t->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(from, to));
    EXPECT_EQ(edit.SelText(), text.mid(from, to - from));
    t->removeSelection(0);
    EXPECT_EQ(t->selectionCount(), 0);
}

TEST_P(EditAccessibleText, ChangesTextAsOneUndoStepEach)
{
    const QString &text = GetParam().text;
    EditControl edit;
    edit.show();
    edit.setText(text);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit.focusProxy());
    ASSERT_NE(iface, nullptr);
    QAccessibleEditableTextInterface *e = iface->editableTextInterface();
    ASSERT_NE(e, nullptr);
    const std::vector<int> at = caretOffsets(text);
    const int from = at[3];
    const int to = at[at.size() - 3];
    const QString word = QString::fromUtf8("\xc3\xbc\xf0\x9f\x98\x80");

    e->replaceText(from, to, word);
    EXPECT_EQ(edit.Text(), text.left(from) + word + text.mid(to));
    edit.Undo();
    EXPECT_EQ(edit.Text(), text);
    e->insertText(to, word);
    EXPECT_EQ(edit.Text(), text.left(to) + word + text.mid(to));
    edit.Undo();
    e->deleteText(from, to);
    EXPECT_EQ(edit.Text(), text.left(from) + text.mid(to));

    // A read-only text stays as it is.
    edit.setText(text);
    edit.setReadOnly(true);
    e->insertText(0, word);
    EXPECT_EQ(edit.Text(), text);
    EXPECT_FALSE(iface->state().editable);
}

INSTANTIATE_TEST_SUITE_P(Texts, EditAccessibleText, ::testing::ValuesIn(accessibleCases()),
                         [](const ::testing::TestParamInfo<AccessibleCase> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.replace(u' ', u'_').toStdString();
                         });
