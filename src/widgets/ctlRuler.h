// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler beside a document's editor: unit ticks and a mark that follows the mouse.
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

// Coordinates along the ruler are twips (1440 per inch) from the ruler's start.
class ctlRuler : public QWidget {
    Q_OBJECT
public:
    enum Orientation { Horizontal = 0, Vertical = 1 };
    enum Unit { Centimeter = 0, Inch = 1, Pixel100 = 2, Twip1000 = 3 };

    struct Tick {
        double position = 0;   // twips
        int kind = 1;          // 10 full line with label, 5 half, 1 short
        int label = 0;         // whole units at the position (kind 10 only)
        bool operator==(const Tick &) const = default;
    };

    explicit ctlRuler(QWidget *parent = nullptr);

    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int RulerMode() const { return m_mode; }
    // Redraws and forgets the mouse mark.
    void setRulerMode(int mode);
    QColor BackColor() const { return m_back; }
    void setBackColor(const QColor &color);
    QColor ForeColor() const { return m_fore; }
    void setForeColor(const QColor &color);

    // Moves the mark to a position in twips; a position below 0 shows none.
    void MouseMovoed(float twips);
    float markPosition() const { return m_mark; }

    // The captions of the units in the ruler's menu.
    static QStringList unitCaptions();
    // Length of one unit in twips for a mode (570 before any mode is set).
    double unitLength() const;
    static double unitLengthFor(int mode, double twipsPerPixel);
    // The ticks of a ruler lengthTwips long with unit u.
    static QList<Tick> ticksFor(double lengthTwips, double u);
    QList<Tick> ticks() const;
    double twipsPerPixel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose a unit from the ruler's menu.
    void rulerModeChosen(int mode);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void redraw();
    int pixelsAlong(double twips) const;

    int m_orientation = Horizontal;
    int m_mode = -1;           // -1: no mode set yet
    QColor m_back;
    QColor m_fore;
    float m_mark = -1;
    QPixmap m_ticks;
};
