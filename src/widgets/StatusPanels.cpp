// SPDX-License-Identifier: GPL-3.0-or-later
// A status bar with fixed panels addressed by key or 1-based index, like the classic one.
#include "widgets/StatusPanels.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

// Deletes the old labels and empties the three parallel lists. The lists always grow together, so
// entry i-1 of each belongs to panel i.
void StatusPanels::setPanels(const QList<Panel> &panels)
{
    qDeleteAll(m_labels);
    m_labels.clear();
    m_keys.clear();
    m_growing.clear();
    for (const Panel &p : panels) {
        auto *label = new QLabel(p.text, this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(2, 0, 2, 0);
        label->installEventFilter(this);
        if (p.widthPx > 0)
            label->setFixedWidth(p.widthPx);
        if (p.minWidthPx > 0)
            label->setMinimumWidth(p.minWidthPx);
        // A negative width puts the panel among the normal widgets with stretch 1, so it takes the
        // free width. Every other panel is added as a permanent widget.
        if (p.widthPx < 0)
            addWidget(label, 1);
        else
            addPermanentWidget(label);
        m_labels.append(label);
        m_keys.append(p.key);
        // Only a panel as wide as its text (width 0) keeps a least width, its minWidthPx. The
        // others store -1, so fit() leaves them alone.
        m_growing.append(p.widthPx == 0 ? p.minWidthPx : -1);
        // This comes after the appends because fit() reads the new panel's entry in m_growing by
        // its 1-based index.
        fit(int(m_labels.size()));
    }
}

void StatusPanels::fit(int index)
{
    // A panel as wide as its text is never squeezed below the text, however narrow the
    // window: the text is never cut.
    QLabel *l = label(index);
    // Example: a minWidthPx of 40 and a text hint of 55 give a minimum of 55. Shorter text with a
    // hint of 30 gives 40.
    const int least = l ? m_growing.at(index - 1) : -1;
    if (least >= 0)
        l->setMinimumWidth(qMax(least, l->sizeHint().width()));
}

QLabel *StatusPanels::label(int index) const
{
    // Any index outside 1..count() gives null, including the 0 that indexOf() returns for an
    // unknown key. The accessors then do nothing or return empty.
    return (index >= 1 && index <= m_labels.size()) ? m_labels.at(index - 1) : nullptr;
}

QString StatusPanels::text(int index) const
{
    const QLabel *l = label(index);
    return l ? l->text() : QString();
}

void StatusPanels::setText(int index, const QString &text)
{
    if (QLabel *l = label(index))
        l->setText(text);
}

int StatusPanels::indexOf(const QString &key) const
{
    if (key.isEmpty())
        return 0;
    // A missing key gives -1 + 1 = 0, and with duplicate keys the first one wins. Example: with
    // keys "pos" and "mode", indexOf("mode") is 2.
    return static_cast<int>(m_keys.indexOf(key)) + 1;
}

void StatusPanels::setActive(int index, bool active)
{
    if (QLabel *l = label(index))
        l->setEnabled(active);
}

bool StatusPanels::isActive(int index) const
{
    const QLabel *l = label(index);
    return l && l->isEnabled();
}

int StatusPanels::panelWidth(int index) const
{
    const QLabel *l = label(index);
    return l ? l->width() : 0;
}

bool StatusPanels::event(QEvent *event)
{
    // A panel's text or font changed its size hint: its least width follows.
    if (event->type() == QEvent::LayoutRequest)
        for (int i = 1; i <= count(); ++i)
            fit(i);
    return QStatusBar::event(event);
}

bool StatusPanels::eventFilter(QObject *watched, QEvent *event)
{

    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *me = static_cast<QMouseEvent *>(event);
        // The pointer only serves as a lookup: objects that are not our labels give -1 and are
        // ignored.
        const int i = static_cast<int>(m_labels.indexOf(static_cast<QLabel *>(watched)));
        if (i >= 0 && me->button() == Qt::LeftButton)
            emit panelClicked(i + 1);
    }
    return QStatusBar::eventFilter(watched, event);
}
