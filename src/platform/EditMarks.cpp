// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes drawn around parts of an edit control's text (the tag the caret is in and its partner).
#include "platform/EditMarks.h"

#include "platform/EditControl.h"
#include "platform/EditIndicators.h"
#include "platform/EditView.h"

namespace EditMarks {

namespace {

using Sci = QsciScintillaBase;

constexpr unsigned long kTagIndicator = EditIndicators::MatchingTag;

} // namespace

void showTagMarks(EditControl *control, const QList<Span> &spans)
{
    // The panes share one text: the indicator values are the text's, the look each pane's.
    const QList<EditView *> views = control->findChildren<EditView *>();
    if (views.isEmpty())
        return;
    for (EditView *v : views) {
        v->SendScintilla(Sci::SCI_INDICSETSTYLE, kTagIndicator, long(Sci::INDIC_ROUNDBOX));
        v->SendScintilla(Sci::SCI_INDICSETFORE, kTagIndicator, QColor(0x30, 0x80, 0xE0));
        v->SendScintilla(Sci::SCI_INDICSETALPHA, kTagIndicator, 60L);
        v->SendScintilla(Sci::SCI_INDICSETUNDER, kTagIndicator, 1L);
    }
    EditView *v = views.first();
    v->SendScintilla(Sci::SCI_SETINDICATORCURRENT, kTagIndicator);
    v->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, v->SendScintilla(Sci::SCI_GETLENGTH));
    for (const Span &s : spans) {
        // Columns count UTF-16 units, positions UTF-8 bytes: measure the line's text.
        const QString line = control->lineText(s.line);
        const long start =
            v->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(s.line));
        if (start < 0 || s.from < 0 || s.to > line.size() || s.from >= s.to)
            continue;
        const long from = start + long(line.left(s.from).toUtf8().size());
        const long length = long(line.mid(s.from, s.to - s.from).toUtf8().size());
        v->SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), length);
    }
}

} // namespace EditMarks
