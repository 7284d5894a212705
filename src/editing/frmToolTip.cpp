// SPDX-License-Identifier: GPL-3.0-or-later
// A small floating tip beside the mouse pointer that closes itself a second after its last text.
#include "editing/frmToolTip.h"

#include "editing/IntelliSenseText.h"
#include "base/Twips.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QTimer>

// The window flags make this a frameless top-level tip that stays on top and never takes focus.
// The timer only polls, every TimerInterval ms; onTimer decides when to hide.
frmToolTip::frmToolTip(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowDoesNotAcceptFocus),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmToolTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing must not delete the object, so the same tip can be filled and shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    m_timer->setObjectName(QStringLiteral("tmrTT"));
    m_timer->setInterval(TimerInterval);
    connect(m_timer, &QTimer::timeout, this, &frmToolTip::onTimer);
    // Started here so that elapsed() is valid even if the timer fires before the first setTText.
    m_changed.start();
}

int frmToolTip::twips(int t) const
{
    const QScreen *s = screen();
    // The screen's logical DPI scales the twips, with 96 used while the widget has no screen.
    return Twips::toPixels(t, s ? s->logicalDotsPerInchX() : 96.0);
}

void frmToolTip::setTText(const QString &text)
{
    setTText(text, QCursor::pos());
}

void frmToolTip::setTText(const QString &text, const QPoint &pointer)
{
    // Each new text restarts the timeout clock, so a caller that keeps updating the text keeps the
    // tip open.
    m_changed.restart();
    m_text = text;
    const QFontMetrics fm(font());
    // Flags 0 let embedded newlines count, so multi-line text gets the height of all its lines.
    const QSize textSize = fm.size(0, text);
    resize(textSize.width() + twips(100), textSize.height() + twips(100));
    place(pointer);
    update();
}

void frmToolTip::place(const QPoint &pointer)
{
    // Example: with the pointer at x 500, a width of 120 and twips(200) at 13 px, the left edge
    // goes to 500 - 13 - 120 = 367.
    move(pointer.x() - twips(200) - width(), pointer.y());
}

void frmToolTip::ShowTT()
{
    m_disp = true;
    show();
    raise();
    m_timer->start();
}

void frmToolTip::HideTT()
{
    m_timer->stop();
    // The state before hiding is kept so that closed is emitted once, on the shown-to-hidden
    // change, and not by repeated HideTT calls.
    const bool was = m_disp;
    m_disp = false;
    hide();
    if (was)
        emit closed();
}

void frmToolTip::onTimer()
{
    // The comparison is strictly greater and checked every 100 ms, so the tip hides between about
    // 1000 and 1100 ms after the last text.
    if (m_changed.elapsed() > Timeout)
        HideTT();
}

void frmToolTip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::ToolTipText));
    // The 35-twip inset applies only to the left and top; the right and bottom keep the padding
    // added in setTText.
    const int m = twips(35);
    p.drawText(rect().adjusted(m, m, 0, 0), Qt::AlignLeft | Qt::AlignTop, m_text);
}

void frmToolTip::enterEvent(QEnterEvent *)
{
    // If the pointer moves onto the tip, it hides at once.
    HideTT();
}
