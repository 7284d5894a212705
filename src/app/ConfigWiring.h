// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the options dialogs, the Help menu and the Internet entries to the main window.
#pragma once

#include "app/CommandSet.h"

#include <QList>
#include <QObject>

class MainContext;
class QAction;

class ConfigWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit ConfigWiring(MainContext &main);

    // Rebuilds the help items of the Help menu from helpfiles.ini.
    void LoadHelpMenu();
    const QList<QAction *> &helpItems() const { return m_helpItems; }

private:
    MainContext &m_main;
    QList<QAction *> m_helpItems;
    CommandSet::Handlers m_handlers;
};
