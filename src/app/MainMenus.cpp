// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar and context menus, built from the command table.
#include "app/MainMenus.h"

#include "app/CommandSet.h"
#include "app/CommandTable.h"
#include "app/MenuMnemonics.h"

#include <QMenu>
#include <QMenuBar>
#include <QSize>

// Built once. The Resize submenu's items correspond to these sizes by position, so changing the
// order here or in the table changes which size each item applies.
const QList<QSize> &MainMenus::resizeSizes()
{
    static const QList<QSize> sizes{{640, 480}, {800, 600}, {1024, 768},
                                    {1152, 864}, {1280, 1024}, {1600, 1200}};
    return sizes;
}

// Runs one pass over the table rows in order. A row's parent is looked up in m_menus while that
// map is still being filled, so a parent must appear earlier in the table. If the parent is
// unknown, command and separator rows are dropped and menu rows go onto the menu bar.
MainMenus::MainMenus(QMenuBar *bar, CommandSet &commands)
{
    using CommandTable::Kind;
    // Named separators, kept so the fields at the end can find them by name.
    QHash<QString, QAction *> anchors;
    for (const CommandTable::Spec &s : CommandTable::rows()) {
        QMenu *parent = m_menus.value(s.place);
        switch (s.kind) {
        case Kind::Menu: {
            QMenu *m = nullptr;
            if (s.popup) {
                // Popup menus are parented to the bar but never added to it. Callers reach them
                // only through menu(name).
                m = new QMenu(bar);
            } else if (parent) {
                m = parent->addMenu(s.caption);
                m->menuAction()->setObjectName(s.name);
            } else {
                m = bar->addMenu(s.caption);
            }
            m->setObjectName(s.name);
            // addActions inserts the shared menu's own QAction objects, so both menus show the
            // same items with the same state. The shared menu must come earlier in the table.
            if (QMenu *shared = m_menus.value(s.shares))
                m->addActions(shared->actions());
            // If two rows have the same name, the later menu replaces the earlier one in the map.
            m_menus.insert(s.name, m);
            break;
        }
        case Kind::Command:
            if (parent) {
                QAction *a = commands.action(s.name);
                parent->addAction(a);
                if (s.menuDefault)
                    parent->setDefaultAction(a);
            }
            break;
        case Kind::Separator:
            if (parent) {
                QAction *sep = parent->addSeparator();
                // A hidden separator still exists and can still be an anchor that other items are
                // placed around.
                sep->setVisible(!s.hidden);
                if (!s.name.isEmpty())
                    anchors.insert(s.name, sep);
            }
            break;
        // Buttons belong to toolbars and are placed by MainToolbars::addButtons.
        case Kind::Button:
            break;
        }
    }
    // A name that no Menu row created leaves its field nullptr.
    file = menu("mnuFileHead");
    fileNew = menu("mnuFileNew");
    edit = menu("mnuEdit");
    macros = menu("mnuMacro");
    project = menu("mnuProject");
    view = menu("mnuView");
    viewToolbars = menu("mnuViewToolbars");
    viewResize = menu("mnuViewResizeHead");
    viewColorSch = menu("mnuViewColorSchHead");
    extras = menu("mnuExtras");
    tools = menu("mnuTools");
    window = menu("mnuWindow");
    help = menu("mnuHelp");
    helpInternet = menu("mnuHelpInternet");
    windowBarMenu = menu("mnuTW");
    documentMenu = menu("mnuDoc");
    editBookmarks = menu("mnuEditBookmark");
    // These are the four actions mnuFileRecent0 to mnuFileRecent3, in that order.
    for (int i = 0; i < 4; ++i)
        recentSlots.append(commands.action(QStringLiteral("mnuFileRecent%1").arg(i)));
    // A name that no separator row had gives nullptr.
    recentSeparator = anchors.value("recentEnd");
    windowListStart = anchors.value("windowListStart");
    windowListEnd = anchors.value("windowListEnd");
    toolsEnd = anchors.value("toolsEnd");
    helpFilesEnd = anchors.value("helpFilesEnd");
    new MenuMnemonics(bar);
}
