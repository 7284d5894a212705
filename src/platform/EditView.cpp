// SPDX-License-Identifier: GPL-3.0-or-later
// EditView: hands keys to the key table and events to EditControl's signals.
#include "platform/EditView.h"

#include "platform/EditControlPrivate.h"

#include "base/SafeFile.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QVariantAnimation>

using Sci = QsciScintillaBase;

namespace {

int boundCommand(const QKeyEvent *e)
{
    return EditControl::boundCommand(e->key(), e->modifiers());
}

bool typesText(const QKeyEvent *e)
{
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    // AltGr arrives as Ctrl+Alt on some systems and types characters.
    const Qt::KeyboardModifiers mods = e->modifiers();
    return !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        || (mods & Qt::ControlModifier && mods & Qt::AltModifier);
}

} // namespace

EditView::EditView(EditControl *owner) : QsciScintilla(owner), m_owner(owner)
{
    viewport()->setAcceptDrops(true);   // files dropped on the text
}

long EditView::sendText(unsigned int message, unsigned long wParam, const QByteArray &text)
{
    return SendScintilla(message, wParam, text.constData());
}

long EditView::textOffset(long position) const
{
    return m_owner->d->offsetFromPos(position);
}

long EditView::textPosition(long offset) const
{
    return m_owner->d->posFromOffset(offset);
}

bool EditView::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Plain keys (typing, arrows, Tab, Delete) belong to the editor; function keys and
        // combinations with Ctrl or Alt go to the window's shortcuts first.
        auto *ke = static_cast<QKeyEvent *>(e);
        const bool plain = !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && !(ke->key() >= Qt::Key_F1 && ke->key() <= Qt::Key_F35);
        if (typesText(ke) || (plain && boundCommand(ke) != 0)) {
            e->accept();
            return true;
        }
        e->ignore();
        return QWidget::event(e);
    }
    return QsciScintilla::event(e);
}

bool EditView::viewportEvent(QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return QsciScintilla::viewportEvent(e);
    // Over a problem mark, or its symbol in the margin, the tip is the mark's message.
    const auto *help = static_cast<QHelpEvent *>(e);
    long margins = 0;
    for (unsigned long margin = 0; margin < 5; ++margin)
        margins += SendScintilla(SCI_GETMARGINWIDTHN, margin);
    QString tip;
    if (help->pos().x() < margins) {
        const long pos = SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(margins),
                                       long(help->pos().y()));
        tip = m_owner->problemTipOnLine(int(SendScintilla(SCI_LINEFROMPOSITION, pos)));
    } else {
        const long pos = SendScintilla(SCI_POSITIONFROMPOINTCLOSE,
                                       static_cast<unsigned long>(help->pos().x()),
                                       long(help->pos().y()));
        if (pos >= 0)
            tip = m_owner->problemTipAt(int(pos));
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return QsciScintilla::viewportEvent(e);
    }
    QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

void EditView::keyPressEvent(QKeyEvent *e)
{
    m_owner->d->view = this;    // a key arriving here means the user works in this pane
    EditControl::KeyEvent ev;
    ev.key = e->key();
    ev.modifiers = e->modifiers();
    ev.text = e->text();
    emit m_owner->KeyDown(&ev);
    if (ev.cancel) {
        e->accept();
        return;
    }
    const int command = boundCommand(e);
    if (command != 0) {
        e->accept();
        // Enter, Backspace and Delete change the text as typing does.
        if (m_owner->d->send(SCI_GETLENGTH) > EditControl::Private::QuietTypingBytes)
            m_owner->d->typeQuietly([this, command] { m_owner->ExecuteCmd(command); });
        else
            m_owner->ExecuteCmd(command);
        return;
    }
    if (typesText(e)) {
        EditControl::KeyEvent press;
        press.key = e->key();
        press.modifiers = e->modifiers();
        press.text = e->text();
        emit m_owner->KeyPress(&press);
        if (press.cancel) {
            e->accept();
            return;
        }
        if (isReadOnly()) {
            e->accept();
            return;
        }
        // Typing replaces the selection as one step, in overtype mode over the next character.
        if (m_owner->d->send(SCI_GETLENGTH) > EditControl::Private::QuietTypingBytes)
            m_owner->d->typeQuietly([this, e] { QsciScintilla::keyPressEvent(e); });
        else
            QsciScintilla::keyPressEvent(e);
        return;
    }
    e->ignore();
}

void EditView::keyReleaseEvent(QKeyEvent *e)
{
    EditControl::KeyEvent ev;
    ev.key = e->key();
    ev.modifiers = e->modifiers();
    ev.text = e->text();
    emit m_owner->KeyUp(&ev);
    QsciScintilla::keyReleaseEvent(e);
}

QPoint EditView::toOwner(const QPointF &viewportPos) const
{
    return viewport()->mapTo(m_owner, viewportPos.toPoint());
}

bool EditView::filterMouse(QMouseEvent *e)
{
    if (m_owner->d->columnSel || !(e->modifiers() & Qt::AltModifier))
        return false;
    QMouseEvent plain(e->type(), e->position(), e->scenePosition(), e->globalPosition(),
                      e->button(), e->buttons(), e->modifiers() & ~Qt::AltModifier);
    switch (e->type()) {
    case QEvent::MouseButtonPress: QsciScintilla::mousePressEvent(&plain); break;
    case QEvent::MouseMove: QsciScintilla::mouseMoveEvent(&plain); break;
    default: QsciScintilla::mouseReleaseEvent(&plain); break;
    }
    return true;
}

void EditView::mousePressEvent(QMouseEvent *e)
{
    m_owner->d->view = this;
    emit m_owner->MouseDown(e->button(), e->modifiers(), toOwner(e->position()));
    if (!m_owner->d->dragDrop && e->button() == Qt::LeftButton
        && !(e->modifiers() & Qt::ShiftModifier)) {
        // Without drag and drop a click inside the selection is an ordinary click.
        const long pos = SendScintilla(SCI_POSITIONFROMPOINTCLOSE,
                                       long(e->position().x()), long(e->position().y()));
        const long start = SendScintilla(SCI_GETSELECTIONSTART);
        const long end = SendScintilla(SCI_GETSELECTIONEND);
        if (pos >= start && pos < end)
            SendScintilla(SCI_SETEMPTYSELECTION, pos);
    }
    if (!filterMouse(e))
        QsciScintilla::mousePressEvent(e);
}

void EditView::mouseMoveEvent(QMouseEvent *e)
{
    emit m_owner->MouseMove(e->buttons(), e->modifiers(), toOwner(e->position()));
    if (!filterMouse(e))
        QsciScintilla::mouseMoveEvent(e);
}

void EditView::mouseReleaseEvent(QMouseEvent *e)
{
    if (!filterMouse(e))
        QsciScintilla::mouseReleaseEvent(e);
    emit m_owner->MouseUp(e->button(), e->modifiers(), toOwner(e->position()));
}

void EditView::wheelEvent(QWheelEvent *e)
{
    if (!m_owner->d->smoothScroll || e->modifiers() != Qt::NoModifier
        || e->angleDelta().y() == 0) {
        QsciScintilla::wheelEvent(e);
        return;
    }
    // Smooth scrolling: glide to the new first line instead of jumping there.
    const int lines = -e->angleDelta().y() / 40;
    const int from = int(SendScintilla(SCI_GETFIRSTVISIBLELINE));
    m_smoothTarget = std::max(0, (m_smoothTarget >= 0 ? m_smoothTarget : from) + lines);
    auto *anim = findChild<QVariantAnimation *>(QStringLiteral("smooth"));
    if (!anim) {
        anim = new QVariantAnimation(this);
        anim->setObjectName(QStringLiteral("smooth"));
        anim->setDuration(120);
        connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            SendScintilla(SCI_SETFIRSTVISIBLELINE, v.toInt());
        });
        connect(anim, &QVariantAnimation::finished, this, [this] { m_smoothTarget = -1; });
    }
    anim->stop();
    anim->setStartValue(from);
    anim->setEndValue(m_smoothTarget);
    anim->start();
    e->accept();
}

void EditView::contextMenuEvent(QContextMenuEvent *e)
{
    bool suppress = false;
    // From the mouse the position is the viewport's; from the keyboard the caret's.
    const QPoint pos = e->reason() == QContextMenuEvent::Keyboard
        ? m_owner->caretRect().center() : toOwner(e->pos());
    emit m_owner->RClick(pos, &suppress);
    if (!suppress)
        QsciScintilla::contextMenuEvent(e);
    e->accept();
}

static QStringList localFiles(const QMimeData *mime)
{
    QStringList files;
    if (mime && mime->hasUrls())
        for (const QUrl &url : mime->urls())
            if (url.isLocalFile())
                files.append(SafeFile::localFileOf(url));
    return files;
}

// Dragged files are always taken; other drags are refused while text dragging is off. True
// when that settles the event, false when the control handles it.
static bool settledDrag(QDragMoveEvent *e, bool textDragging)
{
    if (!localFiles(e->mimeData()).isEmpty()) {
        e->acceptProposedAction();
        return true;
    }
    if (!textDragging) {
        e->ignore();
        return true;
    }
    return false;
}

void EditView::dragEnterEvent(QDragEnterEvent *e)
{
    if (!settledDrag(e, m_owner->d->dragDrop))
        QsciScintilla::dragEnterEvent(e);
}

void EditView::dragMoveEvent(QDragMoveEvent *e)
{
    if (!settledDrag(e, m_owner->d->dragDrop))
        QsciScintilla::dragMoveEvent(e);
}

void EditView::dropEvent(QDropEvent *e)
{
    const QStringList files = localFiles(e->mimeData());
    if (!files.isEmpty()) {
        // Place the caret where the files were dropped: they are inserted there.
        const long pos = SendScintilla(SCI_POSITIONFROMPOINT, long(e->position().x()),
                                       long(e->position().y()));
        SendScintilla(SCI_GOTOPOS, pos);
        e->acceptProposedAction();
        emit m_owner->FilesDropped(files);
        takeKeyboardAfterDrop();
        return;
    }
    if (!m_owner->d->dragDrop) {
        e->ignore();
        return;
    }
    QsciScintilla::dropEvent(e);
    if (e->isAccepted())
        takeKeyboardAfterDrop();
}

void EditView::takeKeyboardAfterDrop()
{
    // What was dropped (a picture or a tag from the explorer) is edited next: the keys come
    // here, not to the list the drag started from.
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void EditView::focusInEvent(QFocusEvent *e)
{
    m_owner->d->view = this;    // commands act on the pane the user works in
    QsciScintilla::focusInEvent(e);
    emit m_owner->FocusIn();
}

void EditView::focusOutEvent(QFocusEvent *e)
{
    QsciScintilla::focusOutEvent(e);
    emit m_owner->FocusOut();
}
