// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: every menu and item, each item a named command.
#pragma once

#include <QList>
#include <QSize>

class CommandSet;
class QAction;
class QMenu;
class QMenuBar;

class MainMenus {
public:
    MainMenus(QMenuBar *bar, CommandSet &commands);

    QMenu *file = nullptr;
    QMenu *fileNew = nullptr;
    QMenu *edit = nullptr;
    QMenu *macros = nullptr;
    QMenu *project = nullptr;
    QMenu *view = nullptr;
    QMenu *viewToolbars = nullptr;
    QMenu *viewResize = nullptr;
    QMenu *viewColorSch = nullptr;
    QMenu *extras = nullptr;
    QMenu *tools = nullptr;
    QMenu *window = nullptr;
    QMenu *help = nullptr;
    QMenu *helpInternet = nullptr;
    QMenu *windowBarMenu = nullptr;    // mnuTW, the window bar's context menu
    QMenu *documentMenu = nullptr;     // mnuDoc, the editor's context menu
    QMenu *editBookmarks = nullptr;

    QList<QAction *> recentSlots;      // mnuFile(18) to mnuFile(21)
    QAction *recentSeparator = nullptr;
    QAction *windowListStart = nullptr;   // separator before the list of windows
    QAction *windowListEnd = nullptr;     // separator after it ("Windows..." follows)
    QAction *toolsEnd = nullptr;          // separator before "Customize..."
    QAction *helpFilesEnd = nullptr;      // separator after the configured help files

    // Sizes of "Resize Documentwindow", in the order of its items.
    static const QList<QSize> &resizeSizes();

private:
    void buildFile(CommandSet &c);
    void buildEdit(CommandSet &c);
    void buildMacrosProject(CommandSet &c);
    void buildView(CommandSet &c);
    void buildRest(CommandSet &c);
    void buildDocumentMenu(CommandSet &c);
    QMenuBar *m_bar;
};
