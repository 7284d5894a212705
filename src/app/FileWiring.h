// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the File menu, the main toolbar and the start documents to the file commands.
#pragma once

#include "app/CommandSet.h"
#include "documents/Session.h"

#include <QObject>
#include <QStringList>

class FileCommands;
class QMenu;
class MainContext;

class FileWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    FileWiring(MainContext &main, FileCommands &files);

    // At the end of the start: the command line's files, or the start option.
    void openStartDocuments(const QStringList &files);
    void restoreSession(const Session::State &session);
    void filesDropped(const QStringList &files);
    // The File menu's recent slots from the settings file.
    void fillRecentSlots();

private:
    void fillDropDown(const QString &key, QMenu *menu);
    void encodingPanelMenu();

    MainContext &m_main;
    FileCommands &m_files;
    CommandSet::Handlers m_handlers;
};
