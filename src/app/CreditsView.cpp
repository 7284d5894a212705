// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's credits: centred lines that scroll upwards and start again from the bottom.
#include "app/CreditsView.h"

#include "base/AnsiText.h"
#include "base/Twips.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

CreditsView::CreditsView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picCredits"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CreditsView::tick);
}

void CreditsView::loadFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        setLines({});
        return;
    }
    setLines(AnsiText::splitLines(AnsiText::decode(f.readAll())));
}

void CreditsView::setLines(const QStringList &lines)
{
    m_lines = lines;
    // Starting the offset at the view's height puts the first line just below the bottom edge, so
    // new text always scrolls in from below rather than appearing mid-view.
    m_offset = height();
    update();
}

// The result is in pixels per tick and depends on the vertical DPI; for example, if
// Twips::perPixel returns 15, each tick moves the text up 10 / 15 ≈ 0.67 pixel.
double CreditsView::step() const
{
    return 10.0 / Twips::perPixel(logicalDpiY());
}

int CreditsView::textHeight() const
{
    return static_cast<int>(m_lines.size()) * fontMetrics().lineSpacing();
}

void CreditsView::tick()
{
    m_offset -= step();
    // The reset waits until the bottom of the last line has passed the top edge: with 20 lines of
    // 15 px (300 px of text), the offset must fall below -300 before it jumps back to height().
    if (m_offset + textHeight() < 0)
        m_offset = height();
    update();
}

void CreditsView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int lh = fontMetrics().lineSpacing();
    double y = m_offset;
    for (const QString &line : std::as_const(m_lines)) {
        // Lines wholly above or below the view are not drawn, but y still advances so the lines
        // after them keep their places.
        if (y + lh >= 0 && y <= height())
            p.drawText(QRectF(0, y, width(), lh), Qt::AlignHCenter | Qt::AlignTop, line);
        y += lh;
    }
}

void CreditsView::mousePressEvent(QMouseEvent *)
{
    m_timer.stop();     // holding the button pauses the credits
}

void CreditsView::mouseReleaseEvent(QMouseEvent *)
{
    // While hidden the timer stays off; showEvent starts it again when the view reappears.
    if (isVisible())
        m_timer.start();
}

void CreditsView::showEvent(QShowEvent *)
{
    // Only the first showing resets the offset, so hiding and showing again resumes the scroll
    // where it stopped.
    if (!m_started) {
        m_started = true;
        m_offset = height();
    }
    m_timer.start();
}

void CreditsView::hideEvent(QHideEvent *)
{
    m_timer.stop();
}
