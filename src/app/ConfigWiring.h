// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the options dialogs, the Help menu and the Internet entries to the main window.
#pragma once

#include <QList>
#include <QObject>

class frmMain;
class QAction;

class ConfigWiring : public QObject {
    Q_OBJECT
public:
    explicit ConfigWiring(frmMain &main);

    // Rebuilds the help items of the Help menu from helpfiles.ini.
    void LoadHelpMenu();
    const QList<QAction *> &helpItems() const { return m_helpItems; }

private:
    frmMain &m_main;
    QList<QAction *> m_helpItems;
};
