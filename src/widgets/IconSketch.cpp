// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing tools for our toolbar icons: a 16 x 16 grid, colours taken from the palette.
#include "widgets/IconSketch.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>

#include <cmath>

namespace {

// Lightness runs from 0 to 255; a window background below 128 counts as dark.
bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

// Keeps only a reference to the painter, so the painter must outlive this object. The antialiasing
// hint set here stays on the caller's painter afterwards.
IconSketch::IconSketch(QPainter &painter, const QPalette &palette) : m_p(painter)
{
    const bool dark = isDark(palette);
    ink = palette.color(QPalette::WindowText);
    paper = palette.color(QPalette::Base);
    blue = dark ? QColor(0x6a, 0xa6, 0xf8) : QColor(0x1c, 0x5f, 0xc8);
    red = dark ? QColor(0xf4, 0x6a, 0x62) : QColor(0xc8, 0x28, 0x28);
    green = dark ? QColor(0x62, 0xc8, 0x70) : QColor(0x26, 0x8a, 0x3a);
    orange = dark ? QColor(0xf2, 0xa6, 0x40) : QColor(0xe0, 0x85, 0x10);
    yellow = dark ? QColor(0xf4, 0xd4, 0x4c) : QColor(0xf0, 0xc0, 0x20);
    grey = dark ? QColor(0x9a, 0x9a, 0x9a) : QColor(0x80, 0x80, 0x80);
    m_p.setRenderHint(QPainter::Antialiasing);
}

// Multiplies the existing opacity: a colour already at 0.5 with alpha 0.5 ends at 0.25.
QColor IconSketch::faint(QColor c, qreal alpha)
{
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}

void IconSketch::line(qreal x1, qreal y1, qreal x2, qreal y2, const QColor &c, qreal width)
{
    // A flat cap ends the stroke exactly at both end points, so the line is no longer than x1 to
    // x2.
    m_p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    m_p.drawLine(QLineF(x1, y1, x2, y2));
}

void IconSketch::polyline(std::initializer_list<QPointF> points, const QColor &c, qreal width)
{
    m_p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush is cleared because an earlier fill leaves its brush set on the shared painter.
    m_p.setBrush(Qt::NoBrush);
    m_p.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

void IconSketch::stroke(const QPainterPath &path, const QColor &c, qreal width)
{
    m_p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_p.setBrush(Qt::NoBrush);
    m_p.drawPath(path);
}

void IconSketch::fill(const QPainterPath &path, const QColor &fillColour, const QColor &outline,
                      qreal width)
{
    // An invalid outline means no pen and an invalid fill means no brush. Square caps and mitre
    // joins keep the corners of the outline sharp.
    m_p.setPen(outline.isValid() ? QPen(outline, width, Qt::SolidLine, Qt::SquareCap,
                                        Qt::MiterJoin)
                                 : QPen(Qt::NoPen));
    m_p.setBrush(fillColour.isValid() ? QBrush(fillColour) : QBrush(Qt::NoBrush));
    m_p.drawPath(path);
}

void IconSketch::rect(const QRectF &r, const QColor &fillColour, const QColor &outline,
                      qreal radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    fill(path, fillColour, outline);
}

void IconSketch::ellipse(QPointF centre, qreal rx, qreal ry, const QColor &fillColour,
                         const QColor &outline, qreal width)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    fill(path, fillColour, outline, width);
}

void IconSketch::polygon(std::initializer_list<QPointF> points, const QColor &fillColour,
                         const QColor &outline)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Closing the subpath lets the outline run back to the first point.
    path.closeSubpath();
    fill(path, fillColour, outline);
}

void IconSketch::rows(qreal x1, qreal x2, std::initializer_list<qreal> ys, const QColor &c)
{
    // Adding 0.5 centres the 1-unit pen on the row, so it covers exactly y to y+1: row 3 is drawn
    // at 3.5 and fills 3..4 instead of half of two rows.
    for (qreal y : ys)
        line(x1, y + 0.5, x2, y + 0.5, c);
}

void IconSketch::glyph(const QRectF &box, const QString &text, const QColor &c, bool bold,
                       bool italic, bool serif)
{
    // The text is laid out at 100 px and then fitted by its actual ink bounds, not by font
    // metrics.
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(100);
    font.setBold(bold);
    font.setItalic(italic);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // Empty or blank text has empty bounds; returning here draws nothing and avoids dividing by
    // zero below.
    if (ink.isEmpty())
        return;
    // The smaller ratio keeps the aspect ratio: a 10x10 box with ink 60x80 gives 0.125. The
    // transforms apply in reverse order of the calls: move the ink centre to the origin, scale,
    // then move it to the box centre.
    const qreal scale = qMin(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    fill(t.map(path), c);
}

void IconSketch::page(const QRectF &r, const QColor &sheet)
{
    // The folded corner takes 30% of the shorter side, so a 10x12 sheet gets a fold of 3.
    const qreal fold = qMin(r.width(), r.height()) * 0.3;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    fill(path, sheet, ink);
    // The crease is drawn after the fill so it lies on top of the sheet.
    polyline({{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold},
              {r.right(), r.top() + fold}},
             ink);
}

void IconSketch::floppy(const QRectF &r)
{
    // All inner parts are sized from the width alone.
    const qreal u = r.width() / 11.0;   // drawn on an 11-unit square
    const qreal cut = 2 * u;
    QPainterPath body;
    body.moveTo(r.left(), r.top());
    body.lineTo(r.right() - cut, r.top());
    body.lineTo(r.right(), r.top() + cut);
    body.lineTo(r.right(), r.bottom());
    body.lineTo(r.left(), r.bottom());
    body.closeSubpath();
    fill(body, blue, ink);
    rect(QRectF(r.left() + 2.5 * u, r.top(), 5 * u, 3.5 * u), paper, ink);
    rect(QRectF(r.left() + 5.5 * u, r.top() + 0.8 * u, 1.2 * u, 2 * u), ink);
    rect(QRectF(r.left() + 1.8 * u, r.top() + 6 * u, 7.4 * u, 5 * u), paper, ink);
}

void IconSketch::folder(const QRectF &r)
{
    const qreal w = r.width();
    const qreal h = r.height();
    QPainterPath back;
    back.moveTo(r.left(), r.top());
    back.lineTo(r.left() + 0.38 * w, r.top());
    back.lineTo(r.left() + 0.5 * w, r.top() + 0.15 * h);
    back.lineTo(r.right(), r.top() + 0.15 * h);
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    // darker(125) takes the back of the folder to 80% brightness, so the front stands out against
    // it.
    fill(back, orange.darker(125), ink);
    QPainterPath front;
    front.moveTo(r.left(), r.bottom());
    front.lineTo(r.left() + 0.14 * w, r.top() + 0.38 * h);
    // This corner lies 0.08 of the width beyond r, so the front flap leans out past the right
    // edge.
    front.lineTo(r.right() + 0.08 * w, r.top() + 0.38 * h);
    front.lineTo(r.right(), r.bottom());
    front.closeSubpath();
    fill(front, orange, ink);
}

void IconSketch::button(const QRectF &r)
{
    rect(r, faint(blue, 0.25), ink, 2);
}

void IconSketch::field(const QRectF &r)
{
    rect(r, paper, ink);
}

void IconSketch::badgePlus(QPointF c)
{
    // A paper-coloured disc with no outline lies under the plus, so the plus reads over whatever
    // was drawn below it.
    ellipse(c, 3.8, 3.8, paper);
    line(c.x() - 2.8, c.y(), c.x() + 2.8, c.y(), green, 2);
    line(c.x(), c.y() - 2.8, c.x(), c.y() + 2.8, green, 2);
}

void IconSketch::badgeCross(QPointF c)
{
    ellipse(c, 3.8, 3.8, paper);
    m_p.setPen(QPen(red, 2, Qt::SolidLine, Qt::RoundCap));
    m_p.drawLine(QLineF(c.x() - 2.2, c.y() - 2.2, c.x() + 2.2, c.y() + 2.2));
    m_p.drawLine(QLineF(c.x() - 2.2, c.y() + 2.2, c.x() + 2.2, c.y() - 2.2));
}

void IconSketch::arrow(QPointF from, QPointF to, const QColor &c, qreal width)
{
    // The head is 2.2 times the width long and half as wide on each side as 0.75 of that; width 2
    // gives a head 4.4 long and 3.3 to each side. The shaft stops at the head's base, so its flat
    // end does not poke through the tip.
    const QLineF shaft(from, to);
    const qreal head = width * 2.2;
    const QPointF unit = (to - from) / shaft.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * head;
    line(from.x(), from.y(), base.x(), base.y(), c, width);
    polygon({to, base + normal * head * 0.75, base - normal * head * 0.75}, c);
}

void IconSketch::bullseye(QPointF centre, qreal radius)
{
    // The largest disc is drawn first, so each smaller one lies on top of it.
    ellipse(centre, radius, radius, red);
    ellipse(centre, radius * 0.66, radius * 0.66, paper);
    ellipse(centre, radius * 0.33, radius * 0.33, red);
}

void IconSketch::beginMirror()
{
    // Translating by 16 and then scaling x by -1 maps x to 16 - x on the 16-unit grid. The saved
    // state must be restored by endMirror, which is why mirrored calls both.
    m_p.save();
    m_p.translate(16, 0);
    m_p.scale(-1, 1);
}

void IconSketch::endMirror()
{
    m_p.restore();
}
