// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the File menu, the main toolbar and the start documents to the file commands.
#pragma once

#include <QObject>
#include <QStringList>

class FileCommands;
class QMenu;
class frmMain;

class FileWiring : public QObject {
    Q_OBJECT
public:
    FileWiring(frmMain &main, FileCommands &files);

    // At the end of the start: the command line's files, or the start option.
    void openStartDocuments(const QStringList &files);
    void filesDropped(const QStringList &files);
    // The File menu's recent slots from the settings file.
    void fillRecentSlots();

private:
    void fillDropDown(const QString &key, QMenu *menu);

    frmMain &m_main;
    FileCommands &m_files;
};
