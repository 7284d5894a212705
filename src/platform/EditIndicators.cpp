// SPDX-License-Identifier: GPL-3.0-or-later
// Indicators of the edit control (marks over byte ranges of its text) and byte positions.
#include "platform/EditIndicators.h"

#include "platform/EditControl.h"
#include "platform/EditView.h"

#include <algorithm>

using Sci = QsciScintillaBase;

namespace EditIndicators {

namespace {

// Collects every EditView below the control with findChildren, searching all levels, so one call
// sees each pane of a split control. The list is empty while the control has no pane, and each
// caller checks for that.
QList<EditView *> views(const EditControl &control)
{
    return control.findChildren<EditView *>();
}

// The pane the user works in: the one with the focus, else the first.
EditView *activeView(const EditControl &control)
{
    // Falls back to the first pane when no pane has the focus. value(0) gives nullptr on an empty
    // list, which is why every caller tests the result for null.
    const QList<EditView *> all = views(control);
    for (EditView *v : all)
        if (v->hasFocus()) return v;
    return all.value(0);
}

// Only Spelling gets its look here, and the look is set per pane. Any other indicator number is
// left as it is: EditMarks, for example, styles MatchingTag itself.
void styleIndicator(EditView *view, int indicator)
{
    if (indicator == Spelling) {
        // The pixmap squiggle draws the same wave as INDIC_SQUIGGLE, much faster.
        view->SendScintilla(Sci::SCI_INDICSETSTYLE, indicator, long(Sci::INDIC_SQUIGGLEPIXMAP));
        view->SendScintilla(Sci::SCI_INDICSETFORE, indicator, long(0x1C1CD0));   // BGR: red
        // A value of 1 draws the mark under the text, so the squiggle never hides the glyphs.
        view->SendScintilla(Sci::SCI_INDICSETUNDER, indicator, 1L);
    }
}

} // namespace

// Every pane is styled, but marks are filled through the first pane only, because indicator values
// belong to the shared text. Example: length 100, from 10, to -1 gives [10, 100); a range (5, 10)
// is cut to bytes [10, 15).
void setRanges(EditControl &control, int indicator, int from, int to,
               const std::vector<std::pair<int, int>> &ranges)
{
    const QList<EditView *> all = views(control);
    if (all.isEmpty()) return;
    for (EditView *v : all) styleIndicator(v, indicator);
    EditView *v = all.first();
    const long length = v->SendScintilla(Sci::SCI_GETLENGTH);
    const long start = std::clamp<long>(from, 0, length);
    // Clamping to to start keeps end - start from going negative. For example, from 10 and to 5
    // give end 10, so nothing is cleared.
    const long end = to < 0 ? length : std::clamp<long>(to, start, length);
    // The clear and fill messages act on the current indicator, so it must be selected before they
    // are sent.
    v->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
    v->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, start, end - start);
    for (const auto &[offset, count] : ranges) {
        const long a = std::max<long>(offset, start);
        const long b = std::min<long>(long(offset) + count, end);
        // Ranges that fall wholly outside [start, end), or that have a zero or negative count,
        // give b <= a and are skipped.
        if (b > a) v->SendScintilla(Sci::SCI_INDICATORFILLRANGE, a, b - a);
    }
}

// Reads from the active pane. start and end are written only when the byte is marked, so callers
// should not read them after a false result.
bool rangeAt(const EditControl &control, int indicator, int offset, int *start, int *end)
{
    EditView *v = activeView(control);
    if (!v) return false;
    const long length = v->SendScintilla(Sci::SCI_GETLENGTH);
    // An offset equal to length lies past the last byte, so it is never marked.
    if (offset < 0 || offset >= length) return false;
    if (v->SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, offset) == 0) return false;
    *start = int(v->SendScintilla(Sci::SCI_INDICATORSTART, indicator, offset));
    *end = int(v->SendScintilla(Sci::SCI_INDICATOREND, indicator, offset));
    // Guards against a zero-length answer from Scintilla, which would otherwise count as a found
    // range.
    return *end > *start;
}

// The point is mapped into each pane's viewport, and the first visible pane that contains it
// answers. The CLOSE variant returns -1 when the point is not near any character.
int offsetAt(const EditControl &control, const QPoint &point)
{
    for (EditView *v : views(control)) {
        const QPoint vp = v->viewport()->mapFrom(&control, point);
        if (!v->isVisible() || !v->viewport()->rect().contains(vp)) continue;
        return int(v->SendScintilla(Sci::SCI_CHARPOSITIONFROMPOINTCLOSE, vp.x(), vp.y()));
    }
    return -1;
}

int caretOffset(const EditControl &control)
{
    EditView *v = activeView(control);
    // Gives 0, not -1, when there is no pane.
    return v ? int(v->SendScintilla(Sci::SCI_GETCURRENTPOS)) : 0;
}

int textLength(const EditControl &control)
{
    EditView *v = activeView(control);
    return v ? int(v->SendScintilla(Sci::SCI_GETLENGTH)) : 0;
}

// After clamping, 0 <= a <= b <= length holds. For example, start 50 and end 20 give a = b = 50,
// an empty selection at 50.
void select(EditControl &control, int start, int end)
{
    EditView *v = activeView(control);
    if (!v) return;
    const long length = v->SendScintilla(Sci::SCI_GETLENGTH);
    const long a = std::clamp<long>(start, 0, length);
    const long b = std::clamp<long>(end, a, length);
    v->SendScintilla(Sci::SCI_SETSEL, a, b);
    // The second argument is the primary position, so the start of the range is scrolled into view
    // first, and the end too if it fits.
    v->SendScintilla(Sci::SCI_SCROLLRANGE, b, a);
}

} // namespace EditIndicators
