// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard window: a floating tool window that always shows the clipboard's text.
#pragma once

#include <QWidget>

class QPlainTextEdit;

// Owned by the main window (it stays above it). It follows QClipboard::dataChanged while it is
// open. Escape closes it; Shift+Delete in the text empties the clipboard and nothing else.
class frmClipboard : public QWidget {
    Q_OBJECT
public:
    explicit frmClipboard(QWidget *owner);

    QPlainTextEdit *txtClipBoard() const { return m_text; }
    // Reads the clipboard's text into the box (errors ignored: an empty box).
    void reload();

signals:
    // The window closed (close box, Escape or its owner): position and size are to be stored.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPlainTextEdit *m_text;
};
