// SPDX-License-Identifier: GPL-3.0-or-later
// The Window menu, its list of windows, the window bar's navigation and the Windows dialog.
#pragma once

#include "app/CommandSet.h"

#include <QList>
#include <QObject>
#include <QStringList>

class MainContext;
class QAction;

class WindowCommands : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit WindowCommands(MainContext &main);

    void ListWindows();
    void LoopDocs(int loop);
    void showWindowsDialog();
    // The list slots of the Window menu (mnuWin 0 to 7) as they are now.
    const QList<QAction *> &listSlots() const { return m_slots; }

private:
    void tile(Qt::Orientation orientation);
    void minimizeAll();
    void arrangeIcons();
    void maximizeAll();
    // Saves one document window: by its name, or through Save As.
    void saveWindow(const QString &caption);

    MainContext &m_main;
    QList<QAction *> m_slots;
    CommandSet::Handlers m_handlers;
};
