// SPDX-License-Identifier: GPL-3.0-or-later
// The QScintilla widget inside EditControl: routes keys, mouse and drops to the control.
#pragma once

#include <Qsci/qsciscintilla.h>

class EditControl;

class EditView : public QsciScintilla {
    Q_OBJECT

public:
    explicit EditView(EditControl *owner);

    // Sends a message whose lParam is text (UTF-8), as macros replay them.
    long sendText(unsigned int message, unsigned long wParam, const QByteArray &text);

    // A byte position as a QString offset into the whole text and back, through the line
    // index (no count from the start of the text).
    long textOffset(long position) const;
    long textPosition(long offset) const;

    // This view's lexer, a child of the view (one lexer serves one view only).
    QsciLexer *lexer = nullptr;

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    QPoint toOwner(const QPointF &viewportPos) const;
    // Alt+drag makes a column selection; without column selection the Alt is dropped.
    bool filterMouse(QMouseEvent *e);
    // After a drop the keyboard goes to this view and its window.
    void takeKeyboardAfterDrop();

    EditControl *m_owner;
    int m_smoothTarget = -1;
};
