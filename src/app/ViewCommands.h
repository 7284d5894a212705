// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's states and commands, the status bar clicks and the About box.
#pragma once

#include "app/CommandSet.h"

#include <QObject>

class MainContext;
class QMenu;

class ViewCommands : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit ViewCommands(MainContext &main);

    // Sets the View menu's items as it opens.
    void updateViewMenu();
    // Shows or hides the toolbar of key ("Main" or a tab key) and writes ToolBar/<key>.
    void toggleToolbar(const QString &key);
    void toggleWindowBar();
    void toggleStatusBar();
    void toggleOutput();
    // The active document window becomes normal, at the top left, w x h pixels outside.
    void resizeDocumentWindow(int index);

    // The tag picker's drop-down shows Settings/CboLines lines.
    void SetComboLines();
    void statusPanelClicked(int index);
    void showAbout();

private:
    MainContext &m_main;
    CommandSet::Handlers m_handlers;
};
