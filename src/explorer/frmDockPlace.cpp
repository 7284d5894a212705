// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's place: docked on a side or floating, kept in the settings.
#include "explorer/frmDock.h"

#include "base/AppPaths.h"
#include "base/Twips.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"
#include "explorer/DiskBrowser.h"
#include "projects/ExplorerRules.h"

#include <QCloseEvent>
#include <QMainWindow>

using ExplorerRules::Side;

namespace {

// Maps a stored side to Qt's dock area. Any value other than Top, Bottom or Right, Floating
// included, gives the left area.
Qt::DockWidgetArea areaOf(int side)
{
    switch (side) {
    case Side::Top: return Qt::TopDockWidgetArea;
    case Side::Bottom: return Qt::BottomDockWidgetArea;
    case Side::Right: return Qt::RightDockWidgetArea;
    default: return Qt::LeftDockWidgetArea;
    }
}

} // namespace

// --- Docking -------------------------------------------------------------------------------

int frmDock::side() const
{
    // Floating is checked before the dock area, so savePlace stores the floating geometry instead
    // of a side.
    if (isFloating())
        return Side::Floating;
    // Any area that is not top, bottom or right is reported as Left, matching areaOf.
    switch (m_main->dockWidgetArea(const_cast<frmDock *>(this))) {
    case Qt::TopDockWidgetArea: return Side::Top;
    case Qt::BottomDockWidgetArea: return Side::Bottom;
    case Qt::RightDockWidgetArea: return Side::Right;
    default: return Side::Left;
    }
}

void frmDock::Dock(int where)
{
    if (where == Side::Floating) {
        setFloating(true);
        show();
        return;
    }
    // Left and right docks use the stored width and top and bottom docks the height. The value is
    // stored in twips, and pixels() converts it along that axis.
    const bool across = where == Side::Left || where == Side::Right;
    const Qt::Orientation o = across ? Qt::Horizontal : Qt::Vertical;
    const QString file = settingsFile();
    int size = across ? pixels(Setting::number(file, Key::ExplorerExWidth), o)
                      : pixels(Setting::number(file, Key::ExplorerExHeight), o);
    // Never more than half of the main window.
    const int half = (across ? m_main->width() : m_main->height()) / 2;
    // qMax keeps the upper bound at 40 or more, so qBound never gets a maximum below its minimum.
    // For example, a 600-pixel-wide window gives half 300, and a stored width of 500 pixels
    // becomes 300.
    size = qBound(40, size, qMax(40, half));
    // The widget is added, docked and shown before resizeDocks is asked to size it.
    m_main->addDockWidget(areaOf(where), this);
    setFloating(false);
    show();
    m_main->resizeDocks({this}, {size}, o);
}

void frmDock::restorePlace()
{
    const QString file = settingsFile();
    if (Setting::flag(file, Key::ExplorerExDocked)) {
        // SideOf turns the stored alignment number into the side that Dock takes.
        Dock(ExplorerRules::SideOf(Setting::number(file, Key::ExplorerAlignEx)));
        return;
    }
    // The stored position is relative to the main window's top-left corner, so the floating
    // explorer comes back in the same place relative to the window wherever the window now is.
    const QPoint origin = m_main->geometry().topLeft();
    setFloating(true);
    auto at = [&](const SettingKey &key, Qt::Orientation o) {
        return pixels(Setting::number(file, key), o);
    };
    setGeometry(QRect(origin + QPoint(at(Key::ExplorerExLeft, Qt::Horizontal),
                                      at(Key::ExplorerExTop, Qt::Vertical)),
                      QSize(at(Key::ExplorerExWidth, Qt::Horizontal),
                            at(Key::ExplorerExHeight, Qt::Vertical))));
    show();
}

void frmDock::savePlace(bool show)
{
    const QString file = settingsFile();
    SettingsGroup group(file);
    // The open folder becomes the default path only when that setting is on and a folder is open.
    if (Setting::flag(file, Key::ExplorerPrevPath) && !m_disk->currentFolder().isEmpty())
        group.set(Key::ExplorerDefPath, m_disk->currentFolder());
    const int where = side();
    if (where == Side::Floating) {
        // The offset is taken from the main window's corner, as restorePlace reads it back.
        const QPoint at = geometry().topLeft() - m_main->geometry().topLeft();
        group.setFlag(Key::ExplorerExDocked, false);
        group.setNumber(Key::ExplorerExHeight, twips(height(), Qt::Vertical));
        group.setNumber(Key::ExplorerExWidth, twips(width(), Qt::Horizontal));
        group.setNumber(Key::ExplorerExLeft, twips(at.x(), Qt::Horizontal));
        group.setNumber(Key::ExplorerExTop, twips(at.y(), Qt::Vertical));
    } else {
        group.setNumber(Key::ExplorerAlignEx, where);
        // Only the size along the docked axis is written, and the other keeps its last floating
        // value.
        if (where == Side::Left || where == Side::Right)
            group.setNumber(Key::ExplorerExWidth, twips(width(), Qt::Horizontal));
        else
            group.setNumber(Key::ExplorerExHeight, twips(height(), Qt::Vertical));
        group.setFlag(Key::ExplorerExDocked, true);
    }
    group.setFlag(Key::ExplorerShow, show);
    group.commit();
}

void frmDock::closeEvent(QCloseEvent *event)
{
    // The base handler decides whether the close is accepted, and closedByUser is sent only when
    // it is.
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}
