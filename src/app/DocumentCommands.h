// SPDX-License-Identifier: GPL-3.0-or-later
// Commands of the frame that act on the active document: the View menu's document items,
// the browser toolbar and the status bar clicks.
#pragma once

#include <QObject>

class FileCommands;
class frmDocument;
class frmMain;

class DocumentCommands : public QObject {
    Q_OBJECT
public:
    DocumentCommands(frmMain &main, FileCommands &files);

    // The browser toolbar's address box and "Offline" work while a document is open.
    void documentsChanged();

private:
    void updateViewMenu();
    void wireBrowserToolbar();
    frmDocument *active() const;

    frmMain &m_main;
    FileCommands &m_files;
};
