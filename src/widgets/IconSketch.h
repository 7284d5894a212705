// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing tools for our toolbar icons: a 16 x 16 grid, colours taken from the palette.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

class QPainter;
class QPalette;

class IconSketch {
public:
    // painter is already scaled so that the icon spans 0..16 in both directions.
    IconSketch(QPainter &painter, const QPalette &palette);

    // Outlines and text follow the palette's text colour, sheets its base colour; the accents
    // are lighter on a dark palette so that they stand out there as well.
    QColor ink, paper, blue, red, green, orange, yellow, grey;
    // A colour at a fraction (0..1) of its opacity.
    static QColor faint(QColor c, qreal alpha);

    void line(qreal x1, qreal y1, qreal x2, qreal y2, const QColor &c, qreal width = 1.0);
    void polyline(std::initializer_list<QPointF> points, const QColor &c, qreal width = 1.0);
    void stroke(const QPainterPath &path, const QColor &c, qreal width = 1.0);
    // Fills the path, then outlines it unless outline is invalid.
    void fill(const QPainterPath &path, const QColor &fillColour, const QColor &outline = {},
              qreal width = 1.0);
    void rect(const QRectF &r, const QColor &fillColour, const QColor &outline = {},
              qreal radius = 0);
    void ellipse(QPointF centre, qreal rx, qreal ry, const QColor &fillColour,
                 const QColor &outline = {}, qreal width = 1.0);
    void polygon(std::initializer_list<QPointF> points, const QColor &fillColour,
                 const QColor &outline = {});
    // Horizontal 1-unit lines from x1 to x2 on the given rows (their top edges).
    void rows(qreal x1, qreal x2, std::initializer_list<qreal> ys, const QColor &c);
    // Text drawn as outlines and fitted into box (keeping its shape), centred there.
    void glyph(const QRectF &box, const QString &text, const QColor &c, bool bold = true,
               bool italic = false, bool serif = false);

    // Shapes that several icons share.
    void page(const QRectF &r, const QColor &sheet);   // a sheet with a folded corner
    void floppy(const QRectF &r);
    void folder(const QRectF &r);
    void button(const QRectF &r);
    void field(const QRectF &r);
    void badgePlus(QPointF centre);
    void badgeCross(QPointF centre);
    void arrow(QPointF from, QPointF to, const QColor &c, qreal width = 2.0);
    void bullseye(QPointF centre, qreal radius);
    // Runs draw mirrored left to right (redo from undo, forward from back).
    template<typename F>
    void mirrored(F draw)
    {
        beginMirror();
        draw();
        endMirror();
    }

private:
    void beginMirror();
    void endMirror();

    QPainter &m_p;
};
