// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar and context menus, built from the command table.
#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

class CommandSet;
class QAction;
class QMenu;
class QMenuBar;

class MainMenus {
public:
    MainMenus(QMenuBar *bar, CommandSet &commands);

    // A menu of the table by name (menus, submenus, context and drop-down menus).
    QMenu *menu(const QString &name) const { return m_menus.value(name); }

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
    QHash<QString, QMenu *> m_menus;
};
