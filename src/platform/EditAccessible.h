// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of an edit view: text, caret and selection, offsets by line index.
#pragma once

#include <QAccessibleWidget>

class EditView;

// Offsets are QString (UTF-16) offsets, found through the control's line index, so neither a
// query nor a caret move counts the text from its start: in a large page that count would
// cost more than the key that moved the caret. QScintilla's own accessible object counts it
// at every caret move, whether anyone listens or not, so every EditView gets this one instead.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(EditView *view);

    // Makes every EditView answer with this class; the first view calls it.
    static void install();
    // Tells assistive technology that the caret of the view moved, when one listens.
    static void caretMoved(EditView *view);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    EditView *view() const;
    long position(int offset) const;       // byte position of a UTF-16 offset, clamped
    int offset(long position) const;
    bool readOnly() const;

    int m_reportedCursor = -1;             // the caret offset last told of
};
