// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: the look and behaviour settings that the editor settings apply.
#include "platform/EditControl.h"

#include "platform/EditControlPrivate.h"

#include <Qsci/qscilexer.h>

using Sci = QsciScintillaBase;

// --- settings ---

QFont EditControl::Font() const { return d->font; }
// The number margin's width depends on the font, so the margins are re-applied after the styles.
void EditControl::setFont(const QFont &font)
{
    d->font = font;
    d->applyStyles();
    d->applyMargins();
}

int EditControl::AutoIndentMode() const { return d->autoIndentMode; }
void EditControl::setAutoIndentMode(int mode)
{
    d->autoIndentMode = mode;
    for (EditView *v : d->views()) {
        // Views without a lexer only get indentation switched on or off. With a lexer, Scope mode
        // indents after an opening and outdents at a closing, while any other mode keeps the
        // previous line's indent.
        v->setAutoIndent(mode != AutoIndentOff);
        if (v->lexer)
            v->lexer->setAutoIndentStyle(mode == AutoIndentScope
                                             ? QsciScintilla::AiOpening | QsciScintilla::AiClosing
                                             : QsciScintilla::AiMaintain);
    }
}

int EditControl::TabSize() const { return d->tabSize; }
void EditControl::setTabSize(int columns)
{
    // Clamped to 1..64: 0 becomes 1 and 100 becomes 64. The indentation width follows the tab
    // width. Both are set on d->view.
    d->tabSize = std::clamp(columns, 1, 64);
    d->view->setTabWidth(d->tabSize);
    d->view->setIndentationWidth(d->tabSize);
}

bool EditControl::ExpandTabs() const { return d->expandTabs; }
void EditControl::setExpandTabs(bool on)
{
    d->expandTabs = on;
    d->view->setIndentationsUseTabs(!on);
}

bool EditControl::ReplacePreserveCase() const { return d->preserveCase; }
void EditControl::setReplacePreserveCase(bool on) { d->preserveCase = on; }

bool EditControl::LineNumbering() const { return d->lineNumbering; }
void EditControl::setLineNumbering(bool on)
{
    d->lineNumbering = on;
    d->applyMargins();
}

int EditControl::LineNumberStyle() const { return d->lineNumberStyle; }
void EditControl::setLineNumberStyle(int style)
{
    // Only bases 2, 8 and 16 are kept; any other value, such as 10 or 3, becomes
    // LineNumbersDecimal.
    d->lineNumberStyle = style == 2 || style == 8 || style == 16 ? style : LineNumbersDecimal;
    d->applyMargins();
}

int EditControl::LineNumberStart() const { return d->lineNumberStart; }
void EditControl::setLineNumberStart(int first)
{
    // A negative first number becomes 0.
    d->lineNumberStart = std::max(0, first);
    d->applyMargins();
}

bool EditControl::DisplayLeftMargin() const { return d->leftMargin; }
void EditControl::setDisplayLeftMargin(bool on)
{
    d->leftMargin = on;
    d->applyMargins();
}

bool EditControl::LineToolTips() const { return d->lineToolTips; }
// These settings are only stored here; nothing in this file passes them to the views.
void EditControl::setLineToolTips(bool on) { d->lineToolTips = on; }
bool EditControl::EnableDragDrop() const { return d->dragDrop; }
void EditControl::setEnableDragDrop(bool on) { d->dragDrop = on; }
bool EditControl::EnableColumnSel() const { return d->columnSel; }
void EditControl::setEnableColumnSel(bool on) { d->columnSel = on; }
bool EditControl::SmoothScrolling() const { return d->smoothScroll; }
void EditControl::setSmoothScrolling(bool on) { d->smoothScroll = on; }

int EditControl::UndoLimit() const { return d->undoLimit; }
void EditControl::setUndoLimit(int limit)
{
    d->undoLimit = limit;
    // Only zero versus non-zero reaches Scintilla. 0 stops undo collection and empties the
    // existing history. Any other value, including -1, keeps collecting with no cap set here.
    d->send(Sci::SCI_SETUNDOCOLLECTION, limit != 0);
    if (limit == 0)
        d->send(Sci::SCI_EMPTYUNDOBUFFER);
}

bool EditControl::SelBounds() const { return d->selBounds; }
void EditControl::setSelBounds(bool on)
{
    // Bounded selections stay inside the text; otherwise a column selection may pass line ends.
    d->selBounds = on;
    // Without bounds, a rectangular selection may reach into virtual space past the line ends.
    for (EditView *v : d->views())
        v->SendScintilla(Sci::SCI_SETVIRTUALSPACEOPTIONS,
                         on ? Sci::SCVS_NONE : Sci::SCVS_RECTANGULARSELECTION);
}

bool EditControl::HScrollVisible() const { return d->hScroll; }
void EditControl::setHScrollVisible(bool on)
{
    d->hScroll = on;
    for (EditView *v : d->views())
        v->SendScintilla(Sci::SCI_SETHSCROLLBAR, on);
}

bool EditControl::VScrollVisible() const { return d->vScroll; }
void EditControl::setVScrollVisible(bool on)
{
    d->vScroll = on;
    for (EditView *v : d->views())
        v->SendScintilla(Sci::SCI_SETVSCROLLBAR, on);
}

bool EditControl::ColorSyntax() const { return d->colorSyntax; }
void EditControl::setColorSyntax(bool on)
{
    // Returning early skips reloading the lexer when the value is unchanged.
    if (on == d->colorSyntax)
        return;
    d->colorSyntax = on;
    d->applyLexer();
}
