// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler beside a document's editor: unit ticks and a mark that follows the mouse.
#include "widgets/ctlRuler.h"

#include "base/Twips.h"

#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {
// Sets the fixed height of a horizontal ruler and the fixed width of a vertical one, in both
// sizeHint and minimumSizeHint.
constexpr int kThickness = 18;   // pixels across the ruler
}

ctlRuler::ctlRuler(QWidget *parent) : QWidget(parent)
{
    m_back = palette().color(QPalette::ToolTipBase);
    m_fore = palette().color(QPalette::ButtonText);
    // Qt does not clear the background before a paint; paintEvent covers the whole widget, either
    // with the tick pixmap or with a fill in m_back.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QStringList ctlRuler::unitCaptions()
{
    // The list's order is the Unit enum's order: the context menu stores each caption's index as
    // the mode it sets.
    return {QStringLiteral("Centimeter"), QStringLiteral("Inch"), QStringLiteral("Pixel * 100"),
            QStringLiteral("Twip * 1000")};
}

double ctlRuler::twipsPerPixel() const
{
    return Twips::perPixel(logicalDpiX());
}

double ctlRuler::unitLengthFor(int mode, double twipsPerPixel)
{
    // The default branch covers Centimeter and also -1, the value before any mode is set, and any
    // mode outside the enum. Pixel100 follows the screen: at 15 twips per pixel one unit is 1500
    // twips, which is 100 pixels.
    switch (mode) {
    case Inch: return 1440;
    case Pixel100: return std::round(twipsPerPixel * 100);
    case Twip1000: return 1000;
    default: return 570;
    }
}

double ctlRuler::unitLength() const { return unitLengthFor(m_mode, twipsPerPixel()); }

QList<ctlRuler::Tick> ctlRuler::ticksFor(double lengthTwips, double u)
{
    QList<Tick> ticks;
    // A zero or negative unit returns no ticks; with a step of 0 the loop condition below would
    // stay true for any positive length.
    if (u <= 0) return ticks;
    const double step = u / 10;
    // Groups of ten ticks; a group starts while the ruler is longer than the next position.
    for (long group = 0; lengthTwips > step * (group * 10 + 1); ++group) {
        for (int k = 1; k <= 10; ++k) {
            const double p = step * (group * 10 + k);
            Tick t;
            t.position = p;
            t.kind = k == 10 ? 10 : k == 5 ? 5 : 1;
            // The small epsilon keeps a whole multiple from flooring one too low through rounding
            // error: u = 570 gives step 57, and the tenth tick of group 1 is 1140, labelled 2.
            if (k == 10) t.label = static_cast<int>(std::floor(p / u + 1e-9));
            ticks << t;
        }
    }
    return ticks;
}

QList<ctlRuler::Tick> ctlRuler::ticks() const
{
    // The length in pixels along the ruler, which depends on orientation, is turned into twips so
    // that ticksFor works in one unit.
    const int length = m_orientation == Horizontal ? width() : height();
    return ticksFor(length * twipsPerPixel(), unitLength());
}

int ctlRuler::pixelsAlong(double twips) const
{
    // Rounds to the nearest pixel. At 15 twips per pixel, 144 twips land on pixel 10.
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

void ctlRuler::setOrientation(int orientation)
{
    // Any value other than Vertical becomes Horizontal. updateGeometry is needed because the size
    // hints swap width and height.
    m_orientation = orientation == Vertical ? Vertical : Horizontal;
    updateGeometry();
    redraw();
}

void ctlRuler::setRulerMode(int mode)
{
    // The mode is not checked; unitLengthFor treats unknown values as Centimeter.
    m_mode = mode;
    redraw();
}

void ctlRuler::setBackColor(const QColor &color)
{
    m_back = color;
    redraw();
}

void ctlRuler::setForeColor(const QColor &color)
{
    m_fore = color;
    redraw();
}

void ctlRuler::MouseMovoed(float twips)
{
    // An unchanged position skips the repaint. Only update() is called, so the cached tick pixmap
    // is reused.
    if (twips == m_mark) return;
    m_mark = twips;
    update();
}

void ctlRuler::redraw()
{
    m_mark = -1;
    const QSize s = size();
    // On an empty size the previous pixmap is kept as it is.
    if (s.isEmpty()) return;
    m_ticks = QPixmap(s);
    m_ticks.fill(m_back);
    QPainter p(&m_ticks);
    p.setPen(m_fore);
    QFont f = font();
    f.setPixelSize(9);
    p.setFont(f);
    const bool horizontal = m_orientation == Horizontal;
    const int across = horizontal ? s.height() : s.width();
    for (const Tick &t : ticks()) {
        const int at = pixelsAlong(t.position);
        // With 18 pixels across, ticks are 18, 9 and 2 pixels long.
        const int len = t.kind == 10 ? across : t.kind == 5 ? across / 2 : across / 8;
        if (horizontal) {
            // Ticks grow from the bottom edge of a horizontal ruler and from the right edge of a
            // vertical one. The labels sit in the free corner, matching the 9-pixel font.
            p.drawLine(at, across - len, at, across - 1);
            if (t.kind == 10) p.drawText(at + 2, 9, QString::number(t.label));
        } else {
            p.drawLine(across - len, at, across - 1, at);
            if (t.kind == 10) p.drawText(1, at + 10, QString::number(t.label));
        }
    }
    update();
}

void ctlRuler::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize that arrives late for the size already drawn changes nothing.
    if (!m_ticks.isNull() && m_ticks.size() == event->size()) return;
    redraw();
}

void ctlRuler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Before the first non-empty resize there is no pixmap, so only the background is filled.
    if (m_ticks.isNull()) p.fillRect(rect(), m_back);
    else p.drawPixmap(0, 0, m_ticks);
    if (m_mark < 0) return;
    // The mark inverts what lies under it, so it shows on any colours.
    const int at = pixelsAlong(m_mark);
    const QRect line = m_orientation == Horizontal ? QRect(at, 0, 1, height())
                                                   : QRect(0, at, width(), 1);
    // A mark that falls outside the pixmap draws nothing.
    if (m_ticks.isNull() || !m_ticks.rect().intersects(line)) return;
    QImage under = m_ticks.copy(line).toImage();
    under.invertPixels();
    p.drawImage(line.topLeft(), under);
}

void ctlRuler::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a right-button release opens the unit menu; other buttons go to QWidget.
    if (event->button() != Qt::RightButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    QMenu menu(this);
    // The action group, owned by the menu, makes the checks exclusive and is deleted with the
    // menu.
    auto *group = new QActionGroup(&menu);
    const QStringList captions = unitCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        QAction *a = menu.addAction(captions[i]);
        a->setCheckable(true);
        // While no mode is set, Centimeter is shown as checked, which matches the 570-twip
        // default.
        a->setChecked(i == (m_mode < 0 ? 0 : m_mode));
        a->setData(i);
        group->addAction(a);
    }
    // exec returns null when the menu is dismissed. The mode then stays, and no signal is sent.
    if (QAction *chosen = menu.exec(event->globalPosition().toPoint())) {
        setRulerMode(chosen->data().toInt());
        // The signal follows the redraw and carries the mode as stored.
        emit rulerModeChosen(m_mode);
    }
}

QSize ctlRuler::sizeHint() const
{
    return m_orientation == Horizontal ? QSize(200, kThickness) : QSize(kThickness, 200);
}

QSize ctlRuler::minimumSizeHint() const
{
    // The ruler can shrink to nothing along its length but keeps its thickness.
    return m_orientation == Horizontal ? QSize(0, kThickness) : QSize(kThickness, 0);
}
