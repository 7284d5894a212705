// SPDX-License-Identifier: GPL-3.0-or-later
// Colour swatches in a margin of an edit control, beside the text they stand for.
#include "platform/SwatchMargin.h"

#include "platform/EditControl.h"
#include "platform/EditView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

using Sci = QsciScintillaBase;

// Margins 0 to 2 hold the line numbers, the bookmarks and problems, and the fold boxes.
constexpr int kMargin = 3;

} // namespace

// The painted strip over a pane's swatch margin; it takes the clicks on its squares.
class SwatchStrip : public QWidget {
public:
    // The strip has the view's viewport as its parent, so it is drawn over the text area and
    // deleted with the view. SwatchMargin keeps only QPointers to it.
    SwatchStrip(SwatchMargin *owner, EditView *view)
        : QWidget(view->viewport()), m_owner(owner), m_view(view)
    {
        setObjectName(QStringLiteral("swatchStrip"));
        setCursor(Qt::PointingHandCursor);
    }
    EditView *view() const { return m_view; }

    // The side of a square: a little less than a line is high.
    int cell() const
    {
        const int h = int(m_view->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
        return std::clamp(h - 5, 6, 14);
    }
    // Three pixels of gap at the left and after each square: for 3 cells of 12 pixels this is 3 +
    // 3 × 15 = 48.
    int widthFor(int cells) const { return 3 + cells * (cell() + 3); }

    // Each swatch with its square, in the order of the list (sorted by line and column).
    template <typename F>
    void forEachSquare(F f) const
    {
        const int c = cell();
        int line = -1;
        int index = 0;
        // index counts the swatches already seen on the current line and restarts at 0 on a new
        // line, which relies on m_swatches being sorted by line.
        for (const SwatchMargin::Swatch &s : std::as_const(m_owner->m_swatches)) {
            index = s.line == line ? index + 1 : 0;
            line = s.line;
            // A fourth swatch on a line, and swatches on hidden lines, get no square, but they
            // still advance index.
            if (index >= SwatchMargin::MaxPerLine
                || !m_view->SendScintilla(Sci::SCI_GETLINEVISIBLE,
                                          static_cast<unsigned long>(line)))
                continue;
            const long pos = m_view->SendScintilla(Sci::SCI_POSITIONFROMLINE,
                                                   static_cast<unsigned long>(line));
            const int y = int(m_view->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos));
            const int h = int(m_view->SendScintilla(Sci::SCI_TEXTHEIGHT,
                                                    static_cast<unsigned long>(line)));
            // The square is centred in the line's height and placed by index: with c at 12, the
            // second swatch (index 1) starts at x = 3 + 15 = 18.
            const QRect square(3 + index * (c + 3), y + (h - c) / 2, c, c);
            // Only squares that at least partly overlap the strip reach the callback.
            if (square.bottom() >= 0 && square.top() < height())
                f(s, square);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Scintilla keeps colours as 0xBBGGRR.
        const long bgr = m_view->SendScintilla(Sci::SCI_STYLEGETBACK,
                                               static_cast<unsigned long>(Sci::STYLE_DEFAULT));
        // A value of 0x203040 gives red 0x40, green 0x30 and blue 0x20.
        const QColor back(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
        p.fillRect(rect(), back);
        forEachSquare([&p](const SwatchMargin::Swatch &s, const QRect &square) {
            p.fillRect(square, s.color);
            p.setPen(QColor(0, 0, 0, 110));
            // A one-pixel pen draws one pixel beyond the rectangle, so the outline is shrunk by
            // one to stay on the square.
            p.drawRect(square.adjusted(0, 0, -1, -1));
        });
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton) {
            // Other buttons are ignored, so Qt passes them on to the viewport beneath.
            e->ignore();
            return;
        }
        const QPoint at = e->position().toPoint();
        std::optional<SwatchMargin::Swatch> hit;
        forEachSquare([&](const SwatchMargin::Swatch &s, const QRect &square) {
            // The hit area grows by one pixel on each side, and the first matching square in list
            // order wins.
            if (!hit && square.adjusted(-1, -1, 1, 1).contains(at))
                hit = s;
        });
        // A left click is accepted even when it misses every square, so it is not passed on to the
        // viewport.
        e->accept();
        if (hit)
            emit m_owner->clicked(*hit);
    }

private:
    SwatchMargin *m_owner;
    EditView *m_view;
};

// Views opened after construction are picked up by the attachViews call in setSwatches.
SwatchMargin::SwatchMargin(EditControl *control) : QObject(control), m_control(control)
{
    attachViews();
}

void SwatchMargin::attachViews()
{
    if (!m_control)
        return;
    // Views that already have a live strip are skipped, so repeated calls attach each view only
    // once.
    for (EditView *v : m_control->findChildren<EditView *>()) {
        if (std::any_of(m_strips.begin(), m_strips.end(),
                        [v](const QPointer<SwatchStrip> &s) { return s && s->view() == v; }))
            continue;
        // Margin 3 must exist, so a view with fewer margins grows to four; a view with more keeps
        // them.
        if (v->SendScintilla(Sci::SCI_GETMARGINS) <= kMargin)
            v->SendScintilla(Sci::SCI_SETMARGINS, static_cast<unsigned long>(kMargin + 1));
        // A symbol margin with no marker mask and a width of 0, so Scintilla draws nothing of its
        // own there and the strip paints over it.
        v->SendScintilla(Sci::SCI_SETMARGINTYPEN, kMargin, long(Sci::SC_MARGIN_SYMBOL));
        v->SendScintilla(Sci::SCI_SETMARGINMASKN, kMargin, 0L);
        v->SendScintilla(Sci::SCI_SETMARGINWIDTHN, kMargin, 0L);
        auto *strip = new SwatchStrip(this, v);
        // Stays hidden until layoutStrip finds the margin wider than 0 and the swatches shown.
        strip->hide();
        m_strips.append(strip);
        // Resizes of the viewport come to eventFilter, which lays the strip out again.
        v->viewport()->installEventFilter(this);
        connect(v, &QsciScintillaBase::SCN_UPDATEUI, this, [this, v](int updated) {
            // Margins before it may have grown (line numbers); the squares follow the lines.
            layoutStrip(v);
            if (updated & (Sci::SC_UPDATE_V_SCROLL))
                emit viewChanged();
        });
        connect(v, &QsciScintillaBase::SCN_ZOOM, this, [this, v] {
            layoutStrip(v);
            emit viewChanged();
        });
    }
}

bool SwatchMargin::eventFilter(QObject *watched, QEvent *event)
{
    // Each strip on the resized viewport is laid out again, and the event itself is passed on
    // unchanged.
    if (event->type() == QEvent::Resize) {
        for (const QPointer<SwatchStrip> &s : std::as_const(m_strips)) {
            if (s && s->view()->viewport() == watched) {
                layoutStrip(s->view());
                emit viewChanged();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void SwatchMargin::layoutStrip(EditView *view)
{
    for (const QPointer<SwatchStrip> &s : std::as_const(m_strips)) {
        if (!s || s->view() != view)
            continue;
        // The strip's left edge is the sum of the widths of margins 0 to 2: with widths 30, 16 and
        // 14 it starts at x = 60.
        int x = 0;
        for (unsigned long m = 0; m < kMargin; ++m)
            x += int(view->SendScintilla(Sci::SCI_GETMARGINWIDTHN, m));
        const int width = int(view->SendScintilla(Sci::SCI_GETMARGINWIDTHN, kMargin));
        const QRect area(x, 0, width, view->viewport()->height());
        if (s->geometry() != area)
            s->setGeometry(area);
        s->setVisible(m_shown && width > 0);
        // Repaints even when the geometry is unchanged, since the swatches may have changed.
        s->update();
    }
}

void SwatchMargin::setSwatches(const QList<Swatch> &swatches, bool shown)
{
    // Views opened since the last call are attached first, so they get a strip and the margin
    // width below.
    attachViews();
    QList<Swatch> sorted = swatches;
    // Sorts by line, then by start column; stable_sort keeps the caller's order for equal keys,
    // and forEachSquare numbers the squares in that order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Swatch &a, const Swatch &b) {
        return a.line != b.line ? a.line < b.line : a.from < b.from;
    });
    // An unchanged list with unchanged visibility returns before any margin width or strip is
    // touched.
    if (sorted == m_swatches && shown == m_shown)
        return;
    m_swatches = sorted;
    m_shown = shown;
    int line = -1;
    int count = 0;
    for (const Swatch &s : std::as_const(m_swatches)) {
        // count is the number of swatches so far on the current line. m_cells becomes the largest
        // count, up to MaxPerLine, but never falls below its old value: after a line with 2
        // swatches, a later list with 1 leaves it at 2.
        count = s.line == line ? count + 1 : 1;
        line = s.line;
        m_cells = std::clamp(count, m_cells, int(MaxPerLine));
    }
    for (const QPointer<SwatchStrip> &s : std::as_const(m_strips)) {
        if (!s)
            continue;
        // A hidden margin gets width 0. The width is set only when it differs from the current
        // one.
        const long width = shown ? s->widthFor(m_cells) : 0;
        if (s->view()->SendScintilla(Sci::SCI_GETMARGINWIDTHN, kMargin) != width)
            s->view()->SendScintilla(Sci::SCI_SETMARGINWIDTHN, kMargin, width);
        layoutStrip(s->view());
    }
}

std::pair<int, int> SwatchMargin::visibleLines() const
{
    int first = -1;
    int last = -1;
    if (!m_control)
        return {0, -1};
    for (EditView *v : m_control->findChildren<EditView *>()) {
        // Hidden panes are skipped, except the one that is the control's focus proxy.
        if (!v->isVisible() && v != m_control->focusProxy())
            continue;
        const long top = v->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
        // One more than the number of rows on screen, so a partly shown last row counts.
        // DOCLINEFROMVISIBLE turns display rows into document lines, which differ when lines are
        // folded or wrapped.
        const long rows = v->SendScintilla(Sci::SCI_LINESONSCREEN) + 1;
        const int a = int(v->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE,
                                           static_cast<unsigned long>(top)));
        const int b = int(v->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE,
                                           static_cast<unsigned long>(top + rows)));
        first = first < 0 ? a : std::min(first, a);
        last = std::max(last, b);
    }
    // When no pane qualifies, first stays -1, so this returns 0 and -1, an empty range, the same
    // as without a control.
    return {std::max(first, 0), last};
}
