// SPDX-License-Identifier: GPL-3.0-or-later
// The window bar picWindows: navigation buttons tbNav and one tab per document (tabWindows).
#include "app/WindowBar.h"

#include "app/WindowList.h"
#include "widgets/ToolbarIcons.h"

#include <QAction>
#include <QHash>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolBar>

// The four navigation buttons emit navigate with 0 to 3, in the order First, Previous, Next, Last.
// The tab bar's mouse events go through eventFilter, and it gets stretch factor 1 so it takes the
// remaining width.
WindowBar::WindowBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picWindows"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);

    m_nav = new QToolBar(this);
    m_nav->setObjectName(QStringLiteral("tbNav"));
    m_nav->setIconSize(QSize(16, 16));
    m_nav->setContextMenuPolicy(Qt::CustomContextMenu);
    struct Button { const char *key, *tip, *theme, *icon; };
    const Button buttons[] = {
        {"First", "First Window", "go-first", "first"},
        {"Prev", "Previous Window", "go-previous", "previous"},
        {"Next", "Next Window", "go-next", "next"},
        {"Last", "Last Window", "go-last", "last"},
    };
    int loop = 0;
    for (const Button &b : buttons) {
        QAction *a =
            m_nav->addAction(ToolbarIcons::standard(QLatin1String(b.theme),
                                                    QLatin1String(b.icon)),
                             QString::fromLatin1(b.tip));
        a->setObjectName(QStringLiteral("tbNav") + QLatin1String(b.key));
        a->setToolTip(QString::fromLatin1(b.tip));
        connect(a, &QAction::triggered, this, [this, loop] { emit navigate(loop); });
        ++loop;
    }
    // The position is mapped to global coordinates so that the receiver can pop up a menu there
    // directly.
    connect(m_nav, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { emit navMenuRequested(m_nav->mapToGlobal(p)); });
    layout->addWidget(m_nav);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tabWindows"));
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->installEventFilter(this);
    connect(m_tabs, &QTabBar::currentChanged, this, &WindowBar::onCurrentChanged);
    layout->addWidget(m_tabs, 1);
}

// The full caption is the tab's key, kept in tabData and shown as the tooltip; the tab text is
// only a short name. setCurrentIndex does not emit activateRequested, because onCurrentChanged
// ignores changes without a pending left click.
void WindowBar::add(const QString &caption)
{
    const int i = m_tabs->addTab(WindowList::tabName(caption));
    m_tabs->setTabData(i, caption);
    m_tabs->setTabToolTip(i, caption);
    refreshTexts();
    m_tabs->setCurrentIndex(i);
}

// An unknown old caption is treated as a new window. The modified mark moves to the new caption.
void WindowBar::rename(const QString &oldCaption, const QString &newCaption)
{
    const int i = indexOf(oldCaption);
    if (i < 0) {
        add(newCaption);
        return;
    }
    // QSet::remove returns true only when the caption was marked, so only a marked caption passes
    // its mark on.
    if (m_modified.remove(oldCaption))
        m_modified.insert(newCaption);
    m_tabs->setTabData(i, newCaption);
    m_tabs->setTabToolTip(i, newCaption);
    refreshTexts();
    m_tabs->setCurrentIndex(i);
}

void WindowBar::select(const QString &caption)
{
    const int i = indexOf(caption);
    if (i >= 0)
        m_tabs->setCurrentIndex(i);
}

void WindowBar::remove(const QString &caption)
{
    const int i = indexOf(caption);
    // The modified mark is dropped even when no tab has this caption.
    m_modified.remove(caption);
    if (i >= 0) {
        m_tabs->removeTab(i);
        refreshTexts();
    }
}

void WindowBar::clear()
{
    // No refreshTexts is needed: with no tabs left, no names can clash.
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_modified.clear();
}

void WindowBar::setModified(const QString &caption, bool modified)
{
    // Does nothing when the mark is already as asked, which spares a refreshTexts.
    if (m_modified.contains(caption) == modified)
        return;
    if (modified)
        m_modified.insert(caption);
    else
        m_modified.remove(caption);
    refreshTexts();
}

// Captions whose tabName is the same show tabNameWithFolder instead, so equal short names can be
// told apart. Modified windows get " *". Only texts that changed are set.
void WindowBar::refreshTexts()
{
    const QStringList captions = keys();
    QStringList names;
    names.reserve(captions.size());
    QHash<QString, int> seen;
    for (const QString &caption : captions) {
        names.append(WindowList::tabName(caption));
        // Counts each short name before any text is set, so every tab sharing a name switches to
        // the folder form, not just the later ones.
        ++seen[names.last()];
    }
    for (int i = 0; i < captions.size(); ++i) {
        QString text = names.at(i);
        if (seen.value(text) > 1)
            text = WindowList::tabNameWithFolder(captions.at(i));
        if (m_modified.contains(captions.at(i)))
            text += QStringLiteral(" *");
        if (m_tabs->tabText(i) != text)
            m_tabs->setTabText(i, text);
    }
}

int WindowBar::count() const
{
    return m_tabs->count();
}

int WindowBar::currentIndex() const
{
    return m_tabs->currentIndex();
}

// Linear search over tabData. The first tab with an equal caption is returned, or -1 when none
// matches.
int WindowBar::indexOf(const QString &caption) const
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->tabData(i).toString() == caption)
            return i;
    }
    return -1;
}

QString WindowBar::key(int index) const
{
    return (index >= 0 && index < m_tabs->count()) ? m_tabs->tabData(index).toString()
                                                    : QString();
}

QStringList WindowBar::keys() const
{
    QStringList k;
    for (int i = 0; i < m_tabs->count(); ++i)
        k.append(key(i));
    return k;
}

// Acts only on a selection change caused by a left press on the tab bar. The flag is reset so one
// press gives one activation.
void WindowBar::onCurrentChanged(int index)
{
    if (!TabClickPending || index < 0)
        return;
    TabClickPending = false;
    emit activateRequested(key(index));
}

// The comparisons are strict, so a pointer on a tab's edge pixel matches no tab and gives -1.
int WindowBar::tabAt(const QPoint &pos) const
{
    // The first tab whose left edge lies left of the pointer and right edge right of it.
    for (int i = 0; i < m_tabs->count(); ++i) {
        const QRect r = m_tabs->tabRect(i);
        if (r.left() < pos.x() && r.right() > pos.x())
            return i;
    }
    return -1;
}

bool WindowBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tabs)
        return QWidget::eventFilter(watched, event);
    // A left press is not consumed: QTabBar changes the current tab, and onCurrentChanged emits
    // the activation.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            TabClickPending = true;
        } else if (me->button() == Qt::MiddleButton) {
            // Middle presses are consumed so QTabBar never selects a tab for them. The pressed tab
            // is kept to match it against the release.
            m_middlePressed = tabAt(me->position().toPoint());
            return true;
        } else if (me->button() == Qt::RightButton) {
            // A right press on a tab selects and activates it at once, clearing the left-click
            // flag so onCurrentChanged stays silent. The menu follows on release only if the press
            // hit a tab.
            const int i = tabAt(me->position().toPoint());
            m_rightPressed = i >= 0;
            if (i >= 0) {
                TabClickPending = false;
                m_tabs->setCurrentIndex(i);
                emit activateRequested(key(i));
            }
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *me = static_cast<QMouseEvent *>(event);
        // The flag is still set only if no selection change used it, so a click on the already
        // current tab activates it here.
        if (me->button() == Qt::LeftButton && TabClickPending) {
            // A click on the tab that was already selected changes no selection.
            TabClickPending = false;
            const int i = tabAt(me->position().toPoint());
            if (i >= 0 && i == m_tabs->currentIndex())
                emit activateRequested(key(i));
        } else if (me->button() == Qt::MiddleButton) {
            // Closes only when pressed and released on the same tab, as a click does.
            const int i = tabAt(me->position().toPoint());
            // Pressing on one tab and releasing on another closes nothing. A release outside every
            // tab gives -1 and never matches.
            const bool same = i >= 0 && i == m_middlePressed;
            m_middlePressed = -1;
            if (same)
                emit closeRequested(key(i));
            return true;
        } else if (me->button() == Qt::RightButton && m_rightPressed) {
            m_rightPressed = false;
            // Uses the release position in global coordinates for the tab menu.
            emit tabMenuRequested(me->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
