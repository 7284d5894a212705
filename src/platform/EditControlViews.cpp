// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: its views of the one text, the split boxes and the signals of each view.
#include "platform/EditControl.h"

#include "platform/EditAccessible.h"
#include "platform/EditControlPrivate.h"

#include <QScrollBar>
#include <QSplitter>
#include <QToolTip>
#include <QVBoxLayout>

#include <array>
#include <memory>

using Sci = QsciScintillaBase;

EditControl::EditControl(QWidget *parent) : QWidget(parent), d(new Private)
{
    d->q = this;
    EditAccessible::install();      // before the first view is made and can be asked for
    d->font = QFont(QStringLiteral("Courier New"), 10);
    d->font.setStyleHint(QFont::Monospace);

    // Split boxes: a collapsed pane at the bottom and one at the right, opened by dragging
    // the splitter handle; a pane gets its view when it is first opened.
    d->leftRight = new QSplitter(Qt::Horizontal);
    d->topBottom = new QSplitter(Qt::Vertical, this);
    d->primary = d->view = new EditView(this);
    d->leftRight->addWidget(d->primary);
    d->leftRight->addWidget(new QWidget);
    d->topBottom->addWidget(d->leftRight);
    d->topBottom->addWidget(new QWidget);
    for (QSplitter *split : {d->leftRight, d->topBottom}) {
        split->setChildrenCollapsible(true);
        split->setSizes({1, 0});
        split->handle(1)->setVisible(false);
        connect(split, &QSplitter::splitterMoved, this, [this, split] {
            d->openPane(split, split == d->leftRight ? &d->right : &d->bottom);
        });
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->topBottom);
    setFocusProxy(d->primary);

    d->primary->setUtf8(true);
    d->send(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
    d->setupView(d->primary);
    // Text and modified state belong to the document: one view reports them.
    connect(d->primary, &QsciScintilla::modificationChanged, this, [this] {
        if (!d->primary->isModified() && d->forcedModified)
            return;
        d->updateModified();
    });
    connect(d->primary, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int, int, int, int, int, int, int) {
                if (type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))
                    d->changeBegun = true;
                if (type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT
                            | Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))
                    d->textChangedAt(position);
            });
    connect(d->primary, &QsciScintilla::textChanged, this, [this] {
        emit TextChange();
        if (d->lineNumbering && (d->lineNumberStart != 1
                                 || d->lineNumberStyle != LineNumbersDecimal))
            d->updateLineNumberText();
    });
    setTabSize(d->tabSize);
    setExpandTabs(d->expandTabs);
    setAutoIndentMode(d->autoIndentMode);
}

QList<EditView *> EditControl::Private::views() const
{
    QList<EditView *> list{primary};
    if (bottom)
        list.append(bottom);
    if (right)
        list.append(right);
    return list;
}

void EditControl::Private::setupView(EditView *v)
{
    v->setUtf8(true);
    v->SendScintilla(Sci::SCI_CLEARALLCMDKEYS);      // every key goes through our key table
    v->SendScintilla(Sci::SCI_SETMULTIPLESELECTION, 0UL);
    v->SendScintilla(Sci::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0UL);
    v->SendScintilla(Sci::SCI_SETOVERTYPE, send(Sci::SCI_GETOVERTYPE));
    v->SendScintilla(Sci::SCI_SETVIRTUALSPACEOPTIONS,
                     selBounds ? Sci::SCVS_NONE : Sci::SCVS_RECTANGULARSELECTION);
    v->SendScintilla(Sci::SCI_SETHSCROLLBAR, hScroll);
    // The horizontal scroll bar follows the longest line seen rather than a fixed width.
    v->SendScintilla(Sci::SCI_SETSCROLLWIDTH, 1UL);
    v->SendScintilla(Sci::SCI_SETSCROLLWIDTHTRACKING, 1UL);
    v->SendScintilla(Sci::SCI_SETVSCROLLBAR, vScroll);
    v->markerDefine(QsciScintilla::Bookmark, BookmarkMarker);
    v->markerDefine(QsciScintilla::Background, HighlightMarker);
    setupProblemMarks(v);
    v->setMarginSensitivity(1, true);
    v->setAutoIndent(autoIndentMode != AutoIndentOff);
    v->setWhitespaceVisibility(whitespace ? QsciScintilla::WsVisible
                                          : QsciScintilla::WsInvisible);
    v->setFont(font);
    applyLexer(v);

    // The caret, the anchor and the text length when the view last told of a selection.
    auto seen = std::make_shared<std::array<long, 3>>(std::array<long, 3>{-1, -1, -1});
    QObject::connect(v, &QsciScintillaBase::SCN_UPDATEUI, q, [this, v, seen](int updated) {
        // Typing moves the caret but Scintilla reports it as a content update only. Marks
        // (spelling, tag boxes, problems) are content updates too: they change neither the
        // caret nor the text, and telling of them as a selection change would make whoever
        // marks on a selection change mark again, for ever.
        if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT) && v == view) {
            const std::array<long, 3> now{long(v->SendScintilla(Sci::SCI_GETCURRENTPOS)),
                                          long(v->SendScintilla(Sci::SCI_GETANCHOR)),
                                          long(v->SendScintilla(Sci::SCI_GETLENGTH))};
            if (updated & Sci::SC_UPDATE_SELECTION || now != *seen)
                emit q->SelChange();
            *seen = now;
        }
        if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT))
            EditAccessible::caretMoved(v);
        if (updated & Sci::SC_UPDATE_CONTENT && v == view)
            fitNumberMargin();
        if (updated & (Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_CONTENT))
            updateLineNumberText(v);
    });
    QObject::connect(v, &QsciScintillaBase::SCN_MACRORECORD, q,
                     [this, v](unsigned int msg, unsigned long w, void *l) {
        if (!recordsNow() || v != view)
            return;
        MacroStep step;
        step.message = int(msg);
        step.wParam = qint64(w);
        switch (msg) {
        case Sci::SCI_REPLACESEL: case Sci::SCI_INSERTTEXT: case Sci::SCI_SEARCHNEXT:
        case Sci::SCI_SEARCHPREV:
            step.text = QString::fromUtf8(static_cast<const char *>(l));
            break;
        case Sci::SCI_ADDTEXT: case Sci::SCI_APPENDTEXT:
            step.text = QString::fromUtf8(static_cast<const char *>(l), qsizetype(w));
            break;
        default:
            step.lParam = qint64(reinterpret_cast<qintptr>(l));
        }
        recorded.append(step);
    });
    QObject::connect(v, &QsciScintilla::marginClicked, q,
                     [this](int margin, int line, Qt::KeyboardModifiers) {
        if (margin == 1)
            q->toggleBookmark(line);
    });
    QObject::connect(v->verticalScrollBar(), &QScrollBar::sliderMoved, q, [this](int value) {
        if (lineToolTips)
            QToolTip::showText(QCursor::pos(),
                               EditControl::tr("Line: %1").arg(value + lineNumberStart), q);
    });
}

void EditControl::Private::openPane(QSplitter *splitter, EditView **pane)
{
    if (*pane || splitter->sizes().value(1) <= 0)
        return;
    auto *v = new EditView(q);
    v->setDocument(primary->document());
    setupView(v);
    delete splitter->replaceWidget(1, v);
    *pane = v;
    v->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, send(Sci::SCI_GETFIRSTVISIBLELINE));
}

void EditControl::Private::enableSplitter(QSplitter *splitter, EditView **pane, bool on)
{
    splitter->handle(1)->setVisible(on);
    if (on)
        return;
    // Closing the box closes its pane: the text stays in the other views.
    if (*pane) {
        if (view == *pane)
            view = primary;
        delete splitter->replaceWidget(1, new QWidget);
        *pane = nullptr;
    }
    splitter->setSizes({1, 0});
}

bool EditControl::EnableHSplitter() const { return d->hSplitter; }
void EditControl::setEnableHSplitter(bool on)
{
    d->hSplitter = on;
    d->enableSplitter(d->topBottom, &d->bottom, on);
}

bool EditControl::EnableVSplitter() const { return d->vSplitter; }
void EditControl::setEnableVSplitter(bool on)
{
    d->vSplitter = on;
    d->enableSplitter(d->leftRight, &d->right, on);
}

int EditControl::paneCount() const
{
    return int(d->views().size());
}

void EditControl::splitPane(Qt::Orientation orientation)
{
    QSplitter *splitter = orientation == Qt::Vertical ? d->topBottom : d->leftRight;
    if (!(orientation == Qt::Vertical ? d->hSplitter : d->vSplitter))
        return;
    const QList<int> sizes = splitter->sizes();
    const int total = std::max(2, sizes.value(0) + sizes.value(1));
    splitter->setSizes({total / 2, total - total / 2});
    d->openPane(splitter, orientation == Qt::Vertical ? &d->bottom : &d->right);
}
