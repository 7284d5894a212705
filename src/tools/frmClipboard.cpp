// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard window: a floating tool window that always shows the clipboard's text.
#include "tools/frmClipboard.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

frmClipboard::frmClipboard(QWidget *owner)
    : QWidget(owner, Qt::Tool), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmClipboard"));
    setWindowTitle(QStringLiteral("Clipboard"));
    // With WA_DeleteOnClose the object is destroyed after it closes, so closed() in closeEvent is
    // the last point at which receivers can still read its position and size.
    setAttribute(Qt::WA_DeleteOnClose);
    m_text->setObjectName(QStringLiteral("txtClipBoard"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setUndoRedoEnabled(false);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(8.25);
    m_text->setFont(font);
    // The box has the focus, so keys reach the box first; this filter sees them before the box
    // handles them.
    m_text->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    // Connected before the first reload so that no change is missed. Each change replaces the
    // whole text.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &frmClipboard::reload);
    reload();
}

void frmClipboard::reload()
{
    // text() gives an empty string when the clipboard holds no text, which leaves the box empty.
    m_text->setPlainText(QGuiApplication::clipboard()->text());
}

bool frmClipboard::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Delete is also a "Cut" shortcut of the main window: claimed here, it reaches the
    // box as a key press.
    if (watched == m_text && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
            event->accept();
            return true;
        }
    }
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
            // Only the clipboard: the read-only box would otherwise "cut" into it.
            QGuiApplication::clipboard()->clear();
            // Reloading directly empties the box at once, without waiting for a dataChanged
            // signal.
            reload();
            return true;
        }
        // Escape with any modifier is not handled here and goes on to the box.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Covers Escape when the focus is on the window itself rather than in the box.
void frmClipboard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmClipboard::closeEvent(QCloseEvent *event)
{
    // The close is accepted after the signal, so the close and the deletion go ahead.
    emit closed();
    event->accept();
}
