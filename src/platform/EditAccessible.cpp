// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of an edit view: text, caret and selection, offsets by line index.
#include "platform/EditAccessible.h"

#include "platform/EditView.h"

#include <QAccessible>

#include <algorithm>

using Sci = QsciScintillaBase;

namespace {

// Returning nullptr for any other class lets Qt go on to the next installed factory.
QAccessibleInterface *createFor(const QString &className, QObject *object)
{
    // Asked with the most derived class name first, so this answers before QScintilla's
    // factory is asked for its base class.
    if (className == QLatin1String("EditView"))
        if (auto *view = qobject_cast<EditView *>(object))
            return new EditAccessible(view);
    return nullptr;
}

} // namespace

// Reported with the editable-text role; the text interfaces are handed out by interface_cast.
EditAccessible::EditAccessible(EditView *view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

void EditAccessible::install()
{
    // A static initialised by a lambda runs once, so repeated install() calls register the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(createFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void EditAccessible::caretMoved(EditView *view)
{
    // Nothing is counted while no one listens: the common case, and the one a large page
    // must not pay for.
    if (!QAccessible::isActive())
        return;
    // The interface may come from another factory; the cast then gives null and nothing is sent.
    auto *self = dynamic_cast<EditAccessible *>(QAccessible::queryAccessibleInterface(view));
    if (!self)
        return;
    const int now = self->cursorPosition();
    // An event is sent only when the caret offset changed, so calls that leave the caret where it
    // was stay silent.
    if (now == self->m_reportedCursor)
        return;
    self->m_reportedCursor = now;
    QAccessibleTextCursorEvent event(view, now);
    QAccessible::updateAccessibility(&event);
}

EditView *EditAccessible::view() const
{
    return static_cast<EditView *>(widget());
}

long EditAccessible::position(int offset) const
{
    // Maps an accessibility offset to a position in the control through the view; a negative
    // offset is treated as 0.
    return view()->textPosition(std::max(0, offset));
}

int EditAccessible::offset(long position) const
{
    // The reverse mapping. Every position read from the control goes through it before it is
    // reported.
    return int(view()->textOffset(position));
}

bool EditAccessible::readOnly() const
{
    return view()->SendScintilla(Sci::SCI_GETREADONLY) != 0;
}

void *EditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Both text interfaces are this object, cast to the matching base; any other type goes to the
    // widget base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // editable and readOnly come from the same query, so they are always opposite.
    s.editable = !readOnly();
    s.readOnly = readOnly();
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString EditAccessible::text(QAccessible::Text t) const
{
    // The Value text is the whole document, from offset 0 to the character count.
    if (t == QAccessible::Value)
        return text(0, characterCount());
    return QAccessibleWidget::text(t);
}

int EditAccessible::selectionCount() const
{
    // The control always reports at least one selection, the caret itself; an empty one counts as
    // no selection here.
    if (view()->SendScintilla(Sci::SCI_GETSELECTIONEMPTY) != 0)
        return 0;
    return int(view()->SendScintilla(Sci::SCI_GETSELECTIONS));
}

void EditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // An index out of range leaves both offsets at 0.
    if (selectionIndex < 0 || selectionIndex >= selectionCount())
        return;
    const auto n = static_cast<unsigned long>(selectionIndex);
    *startOffset = offset(view()->SendScintilla(Sci::SCI_GETSELECTIONNSTART, n));
    *endOffset = offset(view()->SendScintilla(Sci::SCI_GETSELECTIONNEND, n));
}

void EditAccessible::addSelection(int startOffset, int endOffset)
{
    // The view holds one selection (no multiple selection): a new one replaces it.
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex < 0 || selectionIndex >= selectionCount())
        return;
    // Collapses the selection onto the caret, so the caret stays where it was and only the
    // highlight goes.
    view()->SendScintilla(Sci::SCI_SETEMPTYSELECTION,
                          static_cast<unsigned long>(view()->SendScintilla(Sci::SCI_GETCURRENTPOS)));
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Only index 0 exists, because the view holds one selection.
    if (selectionIndex != 0)
        return;
    // The start becomes the anchor and the end the caret, so a reversed range keeps its direction.
    view()->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(position(startOffset)),
                          position(endOffset));
}

int EditAccessible::cursorPosition() const
{
    return offset(view()->SendScintilla(Sci::SCI_GETCURRENTPOS));
}

void EditAccessible::setCursorPosition(int position)
{
    view()->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(this->position(position)));
}

// The buffer is one byte longer for the terminating NUL that SCI_GETTEXTRANGE writes, and chop
// removes it. The bytes are read as UTF-8, the encoding replaceText writes.
QString EditAccessible::text(int startOffset, int endOffset) const
{
    const long from = position(startOffset);
    const long to = position(endOffset);
    // An empty or reversed range gives an empty string without asking the control.
    if (to <= from)
        return QString();
    QByteArray bytes(qsizetype(to - from) + 1, '\0');
    view()->SendScintilla(Sci::SCI_GETTEXTRANGE, from, to, bytes.data());
    bytes.chop(1);
    return QString::fromUtf8(bytes);
}

int EditAccessible::characterCount() const
{
    // The document length in the control's positions, mapped to an offset.
    return offset(view()->SendScintilla(Sci::SCI_GETLENGTH));
}

QRect EditAccessible::characterRect(int offset) const
{
    EditView *v = view();
    const long pos = position(offset);
    // POSITIONAFTER steps over a whole character, so the width covers a multi-byte one.
    const long next = v->SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(pos));
    const int x = int(v->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = int(v->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos));
    const int nextX = int(v->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, next));
    const auto line = static_cast<unsigned long>(v->SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                                                  static_cast<unsigned long>(pos)));
    // The height of the line holding the character, used as the rectangle's height.
    const int height = int(v->SendScintilla(Sci::SCI_TEXTHEIGHT, line));
    // At a line end the next character is on the next line: one space wide is shown.
    const int width = nextX > x ? nextX - x
                                : int(v->SendScintilla(Sci::SCI_TEXTWIDTH, 0UL, " "));
    // The control's coordinates are relative to the viewport, so they are mapped to screen
    // coordinates from there.
    return QRect(v->viewport()->mapToGlobal(QPoint(x, y)), QSize(width, height));
}

int EditAccessible::offsetAtPoint(const QPoint &point) const
{
    EditView *v = view();
    const QPoint local = v->viewport()->mapFromGlobal(point);
    const long pos = v->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                      static_cast<unsigned long>(std::max(0, local.x())),
                                      long(local.y()));
    // A negative x is raised to 0; a point not close to any character gives -1, which is returned
    // as it is.
    return pos < 0 ? -1 : offset(pos);
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // SCI_SCROLLRANGE takes the secondary position first and the primary second, so the start is
    // the part that is surely brought into view.
    view()->SendScintilla(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(position(endIndex)),
                          position(startIndex));
}

QString EditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // No text attributes are told of: the whole text is one run without any.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void EditAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting goes through replaceText, so the read-only check and the single undo step apply to
    // it too.
    replaceText(startOffset, endOffset, QString());
}

void EditAccessible::insertText(int offset, const QString &text)
{
    // Inserting is an empty range replaced at the offset, with the same checks.
    replaceText(offset, offset, text);
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // A read-only view is left unchanged, with nothing reported back.
    if (readOnly())
        return;
    const long from = position(startOffset);
    // The end is raised to at least the start, so a reversed range becomes an insertion at the
    // start.
    const long to = std::max(from, position(endOffset));
    const QByteArray utf8 = text.toUtf8();
    EditView *v = view();
    // One undo step, as a typed replacement is.
    v->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    v->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    // The byte length is given explicitly, so the text needs no terminating NUL.
    v->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(utf8.size()),
                     utf8.constData());
    v->SendScintilla(Sci::SCI_ENDUNDOACTION);
}
