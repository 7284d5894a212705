// SPDX-License-Identifier: GPL-3.0-or-later
// Commands of the frame that act on the active document: the View menu's document items,
// the browser toolbar and the status bar clicks.
#pragma once

#include "app/CommandSet.h"

#include <QObject>

class FileCommands;
class frmDocument;
class MainContext;

class DocumentCommands : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    DocumentCommands(MainContext &main, FileCommands &files);

    // The browser toolbar's address box and "Offline" work while a document is open.
    void documentsChanged();

private:
    void updateViewMenu();
    // The Live Preview item and button show the active document's state.
    void updateLiveCheck();
    void wireBrowserToolbar();
    frmDocument *active() const;

    MainContext &m_main;
    FileCommands &m_files;
    CommandSet::Handlers m_handlers;
};
