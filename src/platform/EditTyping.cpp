// SPDX-License-Identifier: GPL-3.0-or-later
// Text a typing aid adds at the caret, at the cost of a typed key in any size of page.
#include "platform/EditTyping.h"

#include "platform/EditControl.h"
#include "platform/EditView.h"

#include <QApplication>

namespace EditTyping {

namespace {

using Sci = QsciScintillaBase;

// Below this size the control's own insertion costs no more than a key.
constexpr long kQuietBytes = 256 * 1024;

} // namespace

void insertAtCaret(EditControl *control, const QString &text)
{
    const QList<EditView *> views = control->findChildren<EditView *>();
    if (views.isEmpty() || views.first()->SendScintilla(Sci::SCI_GETLENGTH) <= kQuietBytes) {
        control->setSelText(text);
        return;
    }
    // The pane the user types in holds the selection.
    EditView *target = views.first();
    for (EditView *v : views) {
        if (v == QApplication::focusWidget())
            target = v;
    }
    constexpr long unheard = Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT
        | Sci::SC_PERFORMED_USER | Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO
        | Sci::SC_MULTISTEPUNDOREDO | Sci::SC_LASTSTEPINUNDOREDO | Sci::SC_STARTACTION
        | Sci::SC_MULTILINEUNDOREDO;
    QList<long> masks;
    for (EditView *v : views) {
        masks.append(v->SendScintilla(Sci::SCI_GETMODEVENTMASK));
        v->SendScintilla(Sci::SCI_SETMODEVENTMASK,
                         static_cast<unsigned long>(masks.last() & ~unheard));
    }
    const long lines = target->SendScintilla(Sci::SCI_GETLINECOUNT);
    const QByteArray bytes = text.toUtf8();
    target->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    target->SendScintilla(Sci::SCI_REPLACESEL, 0UL, bytes.constData());
    target->SendScintilla(Sci::SCI_ENDUNDOACTION);
    for (qsizetype i = 0; i < views.size(); ++i)
        views[i]->SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(masks[i]));
    // What the panes say of a change they hear of, once.
    emit views.first()->textChanged();
    if (target->SendScintilla(Sci::SCI_GETLINECOUNT) != lines)
        emit views.first()->linesChanged();
}

UndoStep::UndoStep(EditControl *control) : m_control(control)
{
    // The panes share one text and so one undo history: any pane opens the step.
    if (EditView *v = m_control->findChild<EditView *>())
        v->SendScintilla(Sci::SCI_BEGINUNDOACTION);
}

UndoStep::~UndoStep()
{
    if (EditView *v = m_control->findChild<EditView *>())
        v->SendScintilla(Sci::SCI_ENDUNDOACTION);
}

} // namespace EditTyping
