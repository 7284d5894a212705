// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's place: docked on a side or floating, kept in the settings.
#include "explorer/frmDock.h"

#include "base/AppPaths.h"
#include "base/Twips.h"
#include "base/mINI.h"
#include "explorer/DiskBrowser.h"
#include "projects/ExplorerRules.h"

#include <QCloseEvent>
#include <QMainWindow>

using ExplorerRules::Side;

namespace {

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
    if (isFloating())
        return Side::Floating;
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
    const bool across = where == Side::Left || where == Side::Right;
    const Qt::Orientation o = across ? Qt::Horizontal : Qt::Vertical;
    int size = across ? pixels(ini("ExWidth", "3000").trimmed().toInt(), o)
                      : pixels(ini("ExHeight", "7000").trimmed().toInt(), o);
    // Never more than half of the main window.
    const int half = (across ? m_main->width() : m_main->height()) / 2;
    size = qBound(40, size, qMax(40, half));
    m_main->addDockWidget(areaOf(where), this);
    setFloating(false);
    show();
    m_main->resizeDocks({this}, {size}, o);
}

void frmDock::restorePlace()
{
    if (ini("ExDocked", "1").trimmed().toInt() != 0) {
        Dock(ExplorerRules::SideOf(ini("AlignEx", "3").trimmed().toInt()));
        return;
    }
    const QPoint origin = m_main->geometry().topLeft();
    setFloating(true);
    setGeometry(QRect(origin + QPoint(pixels(ini("ExLeft", "10").toInt(), Qt::Horizontal),
                                      pixels(ini("ExTop", "10").toInt(), Qt::Vertical)),
                      QSize(pixels(ini("ExWidth", "3000").toInt(), Qt::Horizontal),
                            pixels(ini("ExHeight", "7000").toInt(), Qt::Vertical))));
    show();
}

void frmDock::savePlace(bool show)
{
    const QString file = m_host.appPaths().iniFile();
    const QString section = QStringLiteral("Explorer");
    auto write = [&](const char *key, const QString &value) {
        mINI::WriteINI(file, section, QString::fromLatin1(key), value);
    };
    if (ini("PrevPath", "0").trimmed().toInt() != 0 && !m_disk->currentFolder().isEmpty())
        write("DefPath", m_disk->currentFolder());
    const int where = side();
    if (where == Side::Floating) {
        const QPoint at = geometry().topLeft() - m_main->geometry().topLeft();
        write("ExDocked", QStringLiteral("0"));
        write("ExHeight", QString::number(twips(height(), Qt::Vertical)));
        write("ExWidth", QString::number(twips(width(), Qt::Horizontal)));
        write("ExLeft", QString::number(twips(at.x(), Qt::Horizontal)));
        write("ExTop", QString::number(twips(at.y(), Qt::Vertical)));
    } else {
        write("AlignEx", QString::number(where));
        if (where == Side::Left || where == Side::Right)
            write("ExWidth", QString::number(twips(width(), Qt::Horizontal)));
        else
            write("ExHeight", QString::number(twips(height(), Qt::Vertical)));
        write("ExDocked", QStringLiteral("1"));
    }
    write("Show", show ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmDock::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}
