// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: text, selection, state, editing operations and bookmarks.
#include "platform/EditControl.h"

#include "platform/EditControlPrivate.h"

#include <Qsci/qscilexer.h>

#include <QApplication>
#include <QClipboard>
#include <QSplitter>

#include <cstdlib>
#include <limits>

using Sci = QsciScintillaBase;

namespace {
// Up to this many bytes are simply counted; beyond it a count looks for a shorter way.
constexpr long kNearBytes = 256;
}

long EditControl::Private::send(unsigned int msg, unsigned long w, long l) const
{
    return view->SendScintilla(msg, w, l);
}

long EditControl::Private::posFromLineCol(int line, int col) const
{
    const int lines = int(send(Sci::SCI_GETLINECOUNT));
    if (line < 0)
        return 0;
    if (line >= lines)
        return send(Sci::SCI_GETLENGTH);
    const long start = send(Sci::SCI_POSITIONFROMLINE, line);
    const long end = send(Sci::SCI_GETLINEENDPOSITION, line);
    if (col <= 0)
        return start;
    // Short lines are counted; a long one is measured with the line index and walked from
    // its nearer end, so a column in a page of one long line costs no pass over the page.
    if (end - start <= kNearBytes) {
        const long units = send(Sci::SCI_COUNTCODEUNITS, start, end);
        if (col >= units)
            return end;
        return send(Sci::SCI_POSITIONRELATIVECODEUNITS, start, col);
    }
    ensureIndex();
    const long next = line + 1 < lines ? send(Sci::SCI_POSITIONFROMLINE, line + 1)
                                       : send(Sci::SCI_GETLENGTH);
    // The line end characters are one code unit per byte.
    const long units = send(Sci::SCI_INDEXPOSITIONFROMLINE, line + 1,
                            Sci::SC_LINECHARACTERINDEX_UTF16)
        - send(Sci::SCI_INDEXPOSITIONFROMLINE, line, Sci::SC_LINECHARACTERINDEX_UTF16)
        - (next - end);
    if (col >= units)
        return end;
    if (units - col < col)
        return send(Sci::SCI_POSITIONRELATIVECODEUNITS, end, col - units);
    return send(Sci::SCI_POSITIONRELATIVECODEUNITS, start, col);
}

// Counting the code units from the line start costs the length of the line before pos, which
// in a page of one long line is the whole page, at every key. So the column is counted from
// whichever is nearest: the line start, the line end (the line index knows the line's length
// in code units) or the position asked for last.
void EditControl::Private::lineColFromPos(long pos, int *line, int *col) const
{
    const int l = int(send(Sci::SCI_LINEFROMPOSITION, pos));
    if (line)
        *line = l;
    if (!col)
        return;
    const long start = send(Sci::SCI_POSITIONFROMLINE, l);
    long column = 0;
    if (pos - start <= kNearBytes) {
        column = send(Sci::SCI_COUNTCODEUNITS, start, pos);
    } else {
        const int lines = int(send(Sci::SCI_GETLINECOUNT));
        const long next = l + 1 < lines ? send(Sci::SCI_POSITIONFROMLINE, l + 1)
                                        : send(Sci::SCI_GETLENGTH);
        const bool knownHere = knownColumnPos >= start && knownColumnPos <= next;
        const long fromKnown = knownHere ? std::abs(pos - knownColumnPos)
                                        : std::numeric_limits<long>::max();
        const long fromStart = pos - start;
        const long fromEnd = next - pos;
        if (fromKnown <= fromStart && fromKnown <= fromEnd) {
            column = pos >= knownColumnPos
                ? knownColumn + send(Sci::SCI_COUNTCODEUNITS, knownColumnPos, pos)
                : knownColumn - send(Sci::SCI_COUNTCODEUNITS, pos, knownColumnPos);
        } else if (fromEnd < fromStart) {
            ensureIndex();
            const long lineStartUnits =
                send(Sci::SCI_INDEXPOSITIONFROMLINE, l, Sci::SC_LINECHARACTERINDEX_UTF16);
            // For the last line, "line count" is where the text ends.
            const long nextUnits =
                send(Sci::SCI_INDEXPOSITIONFROMLINE, l + 1, Sci::SC_LINECHARACTERINDEX_UTF16);
            column = nextUnits - lineStartUnits - send(Sci::SCI_COUNTCODEUNITS, pos, next);
        } else {
            column = send(Sci::SCI_COUNTCODEUNITS, start, pos);
        }
        knownColumnPos = pos;
        knownColumn = column;
    }
    *col = int(column);
}

void EditControl::Private::textChangedAt(long pos)
{
    // A change at or after the known position leaves the text before it alone.
    if (pos < knownColumnPos)
        knownColumnPos = -1;
}

void EditControl::Private::typeQuietly(const std::function<void()> &type)
{
    const QList<EditView *> all = views();
    QList<long> masks;
    // A view hears of a change when its type shares a bit with the mask, and the insertion
    // also carries the bits of who made it: those go too.
    constexpr long Unheard = Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT
        | Sci::SC_PERFORMED_USER | Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO
        | Sci::SC_MULTISTEPUNDOREDO | Sci::SC_LASTSTEPINUNDOREDO | Sci::SC_STARTACTION
        | Sci::SC_MULTILINEUNDOREDO;
    for (EditView *v : all) {
        masks.append(v->SendScintilla(Sci::SCI_GETMODEVENTMASK));
        v->SendScintilla(Sci::SCI_SETMODEVENTMASK, masks.last() & ~Unheard);
    }
    const long lines = send(Sci::SCI_GETLINECOUNT);
    changeBegun = false;
    type();
    for (qsizetype i = 0; i < all.size(); ++i)
        all[i]->SendScintilla(Sci::SCI_SETMODEVENTMASK, masks[i]);
    // What QScintilla says of a change it hears of.
    if (changeBegun) {
        emit primary->textChanged();
        if (send(Sci::SCI_GETLINECOUNT) != lines)
            emit primary->linesChanged();
    }
}

// The line character index makes these independent of the text length. It costs a pass over
// the text, so a document pays for it only once something asks for an offset.
void EditControl::Private::ensureIndex() const
{
    if (!indexAllocated) {
        send(Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
        indexAllocated = true;
    }
}

long EditControl::Private::offsetFromPos(long pos) const
{
    ensureIndex();
    // The column as the caret's is counted: from the nearest known point of a long line.
    int line = 0;
    int col = 0;
    lineColFromPos(pos, &line, &col);
    return send(Sci::SCI_INDEXPOSITIONFROMLINE, line, Sci::SC_LINECHARACTERINDEX_UTF16) + col;
}

long EditControl::Private::posFromOffset(long offset) const
{
    if (offset <= 0)
        return 0;
    ensureIndex();
    const int l = int(send(Sci::SCI_LINEFROMINDEXPOSITION, offset,
                           Sci::SC_LINECHARACTERINDEX_UTF16));
    const long lineOffset = send(Sci::SCI_INDEXPOSITIONFROMLINE, l,
                                 Sci::SC_LINECHARACTERINDEX_UTF16);
    return posFromLineCol(l, int(offset - lineOffset));
}

void EditControl::Private::updateModified()
{
    const bool now = q->isModified();
    if (now != lastModified) {
        lastModified = now;
        emit q->ModifiedChange(now);
    }
}

EditControl::~EditControl()
{
    delete d->topBottom;    // the views go before the state they report to
    delete d;
}

// --- text and selection ---

QString EditControl::Text() const
{
    const auto *p = reinterpret_cast<const char *>(d->send(Sci::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(p, d->send(Sci::SCI_GETLENGTH));
}

QByteArray EditControl::textUtf8() const
{
    const auto *p = reinterpret_cast<const char *>(d->send(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArray(p, d->send(Sci::SCI_GETLENGTH));
}

QByteArrayView EditControl::textView() const
{
    const auto *p = reinterpret_cast<const char *>(d->send(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(p, d->send(Sci::SCI_GETLENGTH));
}

void EditControl::Private::replaceAll(const char *utf8, qsizetype length)
{
    // No undo record: it would hold a second copy of the whole text only to be thrown away.
    const bool readOnly = send(Sci::SCI_GETREADONLY) != 0;
    send(Sci::SCI_SETREADONLY, 0);
    send(Sci::SCI_SETUNDOCOLLECTION, 0);
    // Each view hands every change it is told of to accessibility as a QString, which for a
    // large page costs as much as the insertion itself; the views hear of it once, below.
    const QList<EditView *> all = views();
    QList<long> eventMasks;
    for (EditView *v : all) {
        eventMasks.append(v->SendScintilla(Sci::SCI_GETMODEVENTMASK));
        v->SendScintilla(Sci::SCI_SETMODEVENTMASK, 0UL);
    }
    send(Sci::SCI_CLEARALL);
    // Room for typing after the text: the control's buffer would otherwise be full, and an
    // early key in a large page would grow it, copying the whole text and its colours.
    send(Sci::SCI_ALLOCATE, static_cast<unsigned long>(length + length / 8 + 4096));
    view->SendScintilla(Sci::SCI_APPENDTEXT, uintptr_t(length), utf8);
    knownColumnPos = -1;        // the views were not told of this change
    for (qsizetype i = 0; i < all.size(); ++i)
        all[i]->SendScintilla(Sci::SCI_SETMODEVENTMASK, eventMasks[i]);
    send(Sci::SCI_EMPTYUNDOBUFFER);
    send(Sci::SCI_SETUNDOCOLLECTION, undoLimit != 0);
    emit primary->textChanged();
    emit primary->linesChanged();
    if (lineNumbering)
        applyMargins();     // the number margin as wide as the new last line number
    send(Sci::SCI_SETREADONLY, readOnly);
    send(Sci::SCI_GOTOPOS, 0);
    highlightedLine = -1;
    forcedModified = true;      // a new text is a change until someone says it is saved
    updateModified();
}

void EditControl::setText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    d->replaceAll(utf8.constData(), utf8.size());
}

void EditControl::setTextUtf8(const QByteArray &utf8)
{
    d->replaceAll(utf8.constData(), utf8.size());
}

QString EditControl::SelText() const
{
    // Not the control's selectedText(): it sizes its buffer from the main selection's ends, while
    // SCI_GETSELTEXT writes every range of a rectangular or multiple selection (and the
    // separators between them). The length is asked for first, with no buffer.
    const long length = d->send(Sci::SCI_GETSELTEXT);
    if (length <= 0) return QString();
    QByteArray bytes(qsizetype(length) + 1, '\0');
    d->view->SendScintilla(Sci::SCI_GETSELTEXT, 0UL, static_cast<void *>(bytes.data()));
    bytes.truncate(qstrnlen(bytes.constData(), bytes.size()));
    return QString::fromUtf8(bytes);
}

void EditControl::setSelText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    d->send(Sci::SCI_BEGINUNDOACTION);
    d->view->SendScintilla(Sci::SCI_REPLACESEL, 0UL, bytes.constData());
    d->send(Sci::SCI_ENDUNDOACTION);
}

void EditControl::replaceChangedText(const QString &text)
{
    const QByteArray now = textUtf8();
    const QByteArray next = text.toUtf8();
    const qsizetype shorter = qMin(now.size(), next.size());
    auto inside = [](char c) { return (uchar(c) & 0xC0) == 0x80; };   // a UTF-8 follow byte
    qsizetype head = 0;
    while (head < shorter && now[head] == next[head])
        ++head;
    while (head > 0 && head < now.size() && inside(now[head]))
        --head;
    qsizetype tail = 0;
    while (tail < shorter - head && now[now.size() - 1 - tail] == next[next.size() - 1 - tail])
        ++tail;
    while (tail > 0 && inside(now[now.size() - tail]))
        --tail;
    qsizetype removed = now.size() - head - tail;
    QByteArray inserted = next.mid(head, next.size() - head - tail);
    if (removed == 0 && inserted.isEmpty())
        return;
    if (inserted.isEmpty()) {
        // A removal alone would leave undo's caret behind the restored text: the character
        // beside it is replaced as well, after it where there is one, else before it.
        qsizetype from = tail > 0 ? now.size() - tail : head - 1;
        while (from > 0 && inside(now[from]))
            --from;
        qsizetype length = 1;
        while (from + length < now.size() && inside(now[from + length]))
            ++length;
        if (from >= 0 && tail == 0)
            head = from;
        else if (from >= 0)
            tail -= length;
        if (from >= 0) {
            inserted = now.mid(from, length);
            removed += length;
        }
    }
    const bool pause = d->recording;
    if (pause)
        d->send(Sci::SCI_STOPRECORD);
    // Inserting before deleting makes undo end with the removal of the inserted part, which
    // leaves the caret where the change begins.
    d->send(Sci::SCI_BEGINUNDOACTION);
    if (!inserted.isEmpty())
        d->view->SendScintilla(Sci::SCI_INSERTTEXT, (unsigned long)head, inserted.constData());
    if (removed > 0)
        d->send(Sci::SCI_DELETERANGE, (unsigned long)(head + inserted.size()), long(removed));
    d->send(Sci::SCI_ENDUNDOACTION);
    if (pause)
        d->send(Sci::SCI_STARTRECORD);
}

int EditControl::SelStart() const
{
    return int(d->offsetFromPos(d->send(Sci::SCI_GETCURRENTPOS)));
}

EditControl::Range EditControl::GetSel(bool normalize) const
{
    long anchor = d->send(Sci::SCI_GETANCHOR);
    long caret = d->send(Sci::SCI_GETCURRENTPOS);
    if (normalize && anchor > caret)
        std::swap(anchor, caret);
    Range r;
    d->lineColFromPos(anchor, &r.startLine, &r.startCol);
    d->lineColFromPos(caret, &r.endLine, &r.endCol);
    return r;
}

void EditControl::SetSel(const Range &range, bool makeVisible)
{
    const long anchor = d->posFromLineCol(range.startLine, range.startCol);
    const long caret = d->posFromLineCol(range.endLine, range.endCol);
    if (makeVisible) {
        d->send(Sci::SCI_SETSEL, anchor, caret);
    } else {
        d->send(Sci::SCI_SETANCHOR, anchor);
        d->send(Sci::SCI_SETCURRENTPOS, caret);
    }
}

int EditControl::caretLine() const
{
    return int(d->send(Sci::SCI_LINEFROMPOSITION, d->send(Sci::SCI_GETCURRENTPOS)));
}

int EditControl::caretColumn() const
{
    int col = 0;
    d->lineColFromPos(d->send(Sci::SCI_GETCURRENTPOS), nullptr, &col);
    return col;
}

int EditControl::LineCount() const
{
    return int(d->send(Sci::SCI_GETLINECOUNT));
}

QString EditControl::lineText(int line) const
{
    if (line < 0 || line >= LineCount())
        return QString();
    const long start = d->send(Sci::SCI_POSITIONFROMLINE, line);
    const long end = d->send(Sci::SCI_GETLINEENDPOSITION, line);
    return d->view->text(int(start), int(end));
}

int EditControl::lineLength(int line) const
{
    if (line < 0 || line >= LineCount())
        return 0;
    return int(d->send(Sci::SCI_COUNTCODEUNITS, d->send(Sci::SCI_POSITIONFROMLINE, line),
                       d->send(Sci::SCI_GETLINEENDPOSITION, line)));
}

int EditControl::leadingBlanks(int line) const
{
    if (line < 0 || line >= LineCount())
        return 0;
    // Read byte by byte: the line itself may be the whole page.
    const long start = d->send(Sci::SCI_POSITIONFROMLINE, line);
    const long end = d->send(Sci::SCI_GETLINEENDPOSITION, line);
    long pos = start;
    while (pos < end && d->send(Sci::SCI_GETCHARAT, pos) == ' ')
        ++pos;
    return int(pos - start);
}

QString EditControl::GetWord(int line, int column) const
{
    const long pos = d->posFromLineCol(line, column);
    const long start = d->send(Sci::SCI_WORDSTARTPOSITION, pos, 1);
    const long end = d->send(Sci::SCI_WORDENDPOSITION, pos, 1);
    return end > start ? d->view->text(int(start), int(end)) : QString();
}

void EditControl::SelectLine(int line, bool makeVisible)
{
    const long start = d->send(Sci::SCI_POSITIONFROMLINE, line);
    const long end = d->send(Sci::SCI_GETLINEENDPOSITION, line);
    if (makeVisible) {
        d->send(Sci::SCI_SETSEL, start, end);
    } else {
        d->send(Sci::SCI_SETANCHOR, start);
        d->send(Sci::SCI_SETCURRENTPOS, end);
    }
}

bool EditControl::positionFromPoint(const QPoint &point, int *line, int *column) const
{
    const QPoint vp = d->view->viewport()->mapFrom(this, point);
    const long pos = d->send(Sci::SCI_POSITIONFROMPOINTCLOSE, vp.x(), vp.y());
    if (pos < 0)
        return false;
    d->lineColFromPos(pos, line, column);
    return true;
}

QRect EditControl::caretRect() const
{
    const long pos = d->send(Sci::SCI_GETCURRENTPOS);
    const int x = int(d->send(Sci::SCI_POINTXFROMPOSITION, 0, pos));
    const int y = int(d->send(Sci::SCI_POINTYFROMPOSITION, 0, pos));
    const int h = int(d->send(Sci::SCI_TEXTHEIGHT, d->send(Sci::SCI_LINEFROMPOSITION, pos)));
    return QRect(d->view->viewport()->mapTo(this, QPoint(x, y)), QSize(1, h));
}

void EditControl::scrollToLine(int line)
{
    d->send(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, line);
    d->send(Sci::SCI_SCROLLRANGE, d->send(Sci::SCI_POSITIONFROMLINE, line),
            d->send(Sci::SCI_POSITIONFROMLINE, line));
}

int EditControl::firstVisibleLine() const
{
    return int(d->send(Sci::SCI_GETFIRSTVISIBLELINE));
}

void EditControl::setFirstVisibleLine(int line)
{
    d->send(Sci::SCI_SETFIRSTVISIBLELINE, line);
}

int EditControl::HighlightedLine() const
{
    return d->highlightedLine;
}

void EditControl::setHighlightedLine(int line)
{
    d->send(Sci::SCI_MARKERDELETEALL, Private::HighlightMarker);
    d->highlightedLine = line >= 0 && line < LineCount() ? line : -1;
    if (d->highlightedLine >= 0)
        d->send(Sci::SCI_MARKERADD, d->highlightedLine, Private::HighlightMarker);
}

// --- state ---

bool EditControl::isModified() const
{
    return d->forcedModified || d->view->isModified();
}

void EditControl::setModified(bool modified)
{
    d->forcedModified = modified;
    if (!modified)
        d->send(Sci::SCI_SETSAVEPOINT);
    d->updateModified();
}

bool EditControl::isReadOnly() const
{
    return d->view->isReadOnly();
}

void EditControl::setReadOnly(bool readOnly)
{
    d->view->setReadOnly(readOnly);
}

bool EditControl::Overtype() const
{
    return d->send(Sci::SCI_GETOVERTYPE) != 0;
}

void EditControl::setOvertype(bool on)
{
    if (on == Overtype())
        return;
    for (EditView *v : d->views())
        v->SendScintilla(Sci::SCI_SETOVERTYPE, on);
    emit OvertypeChange(on);
}

bool EditControl::lineEndingCRLF() const
{
    return d->eol == u"\r\n";
}

void EditControl::setLineEndingCRLF(bool crlf)
{
    setLineBreak(crlf ? u"\r\n" : u"\n");
}

QString EditControl::lineBreak() const
{
    return d->eol;
}

void EditControl::setLineBreak(QStringView eol)
{
    d->eol = eol == u"\r\n" ? QStringLiteral("\r\n") : eol == u"\r" ? QStringLiteral("\r")
                                                                      : QStringLiteral("\n");
    d->send(Sci::SCI_SETEOLMODE, d->eol == u"\r\n" ? Sci::SC_EOL_CRLF
                                 : d->eol == u"\r"   ? Sci::SC_EOL_CR
                                                     : Sci::SC_EOL_LF);
}

bool EditControl::DisplayWhitespace() const
{
    return d->whitespace;
}

void EditControl::setDisplayWhitespace(bool on)
{
    d->whitespace = on;
    for (EditView *v : d->views())
        v->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
}

// --- edit operations ---

void EditControl::Undo() { d->view->undo(); }
void EditControl::Redo() { d->view->redo(); }
bool EditControl::CanUndo() const { return d->view->isUndoAvailable(); }
bool EditControl::CanRedo() const { return d->view->isRedoAvailable(); }
void EditControl::Cut() { d->view->cut(); }
void EditControl::Copy() { d->view->copy(); }
void EditControl::Paste() { d->view->paste(); }

bool EditControl::CanPaste() const
{
    return !isReadOnly() && !QApplication::clipboard()->text().isEmpty();
}

void EditControl::deleteSelection()
{
    d->send(Sci::SCI_CLEAR);
}

void EditControl::SetFocus()
{
    d->view->setFocus();
}

void EditControl::gotoLine(int line)
{
    line = std::clamp(line, 0, LineCount() - 1);
    d->send(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, line);
    d->send(Sci::SCI_GOTOLINE, line);
}

// --- bookmarks ---

void EditControl::toggleBookmark(int line)
{
    if (hasBookmark(line))
        d->send(Sci::SCI_MARKERDELETE, line, Private::BookmarkMarker);
    else
        d->send(Sci::SCI_MARKERADD, line, Private::BookmarkMarker);
}

bool EditControl::hasBookmark(int line) const
{
    return (d->send(Sci::SCI_MARKERGET, line) & (1 << Private::BookmarkMarker)) != 0;
}

QList<int> EditControl::bookmarks() const
{
    QList<int> lines;
    for (long l = d->send(Sci::SCI_MARKERNEXT, 0, 1 << Private::BookmarkMarker); l >= 0;
         l = d->send(Sci::SCI_MARKERNEXT, l + 1, 1 << Private::BookmarkMarker))
        lines.append(int(l));
    return lines;
}

void EditControl::clearBookmarks()
{
    d->send(Sci::SCI_MARKERDELETEALL, Private::BookmarkMarker);
}
