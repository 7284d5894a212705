// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the options dialogs, the Help menu and the Internet entries to the main window.
#include "app/ConfigWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/ErrPtnr.h"
#include "app/MainMenus.h"
#include "app/MainContext.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "editor_config/HelpFiles.h"
#include "editor_config/frmFileType.h"
#include "editor_config/frmOptions.h"
#include "editor_config/mCodeMax.h"
#include "editor_config/mHelpView.h"
#include "platform/Hourglass.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

// Parenting to the main window ties this object's lifetime to it. The constructor fills
// m_handlers, keyed by command name, and builds the help items once at the end.
ConfigWiring::ConfigWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    CommandSet::Handlers &c = m_handlers;
    const AppPaths &paths = main.appPaths();
    // This lambda yields null when there are no file commands or no active document. Editor
    // Options then does nothing.
    auto active = [&main]() -> frmDocument * {
        return main.fileCommands() ? main.fileCommands()->activeDocument() : nullptr;
    };
    c.insert("mnuViewOptions",
             [&main, &paths] { frmOptions::mnuViewOptions_Click(paths, main.window()); });
    c.insert("mnuViewEditOptions", [active, &paths] {
        if (frmDocument *d = active())
            mCodeMax::mnuViewEditOptions_Click(d->htmText(), paths);
    });
    c.insert("mnuHelpContents", [] { mHelpView::ShowContents(); });
    c.insert("mnuHelpOnHelp", [] { mHelpView::ShowHelpOnHelp(); });
    c.insert("mnuHelpCustomize", [this, &main, &paths] {
        bool changed = false;
        {
            // The cursors live in an inner block, so they are restored before the help menu is
            // rebuilt. The menu is rebuilt only when the dialog reports a change.
            Hourglass busy;
            NormalCursor dialog;
            changed = frmFileType::mnuHelpCustomize_Click(paths, main.window());
        }
        if (changed)
            LoadHelpMenu();
    });
    // Each handler holds its own copy of the URL, built once here.
    auto open = [](const QString &url) {
        return [url] { QDesktopServices::openUrl(QUrl(url)); };
    };
    c.insert("mnuHelpHomepage", open(ErrPtnr::webSite()));
    c.insert("mnuHelpPMHomepage", open(ErrPtnr::webSite() + QStringLiteral("pennimore/")));
    c.insert("mnuHelpEmail",
                 open("mailto:" + ErrPtnr::supportEmail() + QStringLiteral("?subject=Pennimore")));
    LoadHelpMenu();
}

void ConfigWiring::LoadHelpMenu()
{
    // The previously created help actions are deleted first, so that repeated loads do not stack
    // duplicates.
    qDeleteAll(m_helpItems);
    m_helpItems.clear();
    const MainMenus &menus = m_main.menus();
    const auto items =
        mHelpFiles::LoadHelpMenu(m_main.appPaths().profileFile(QStringLiteral("helpfiles.ini")));
    for (int i = 0; i < items.size(); ++i) {
        auto *a = new QAction(items.at(i).caption, menus.help);
        a->setObjectName(QStringLiteral("mnuHelpN%1").arg(i));
        a->setVisible(items.at(i).visible);
        const QString file = items.at(i).file;
        connect(a, &QAction::triggered, this, [file] { mHelpView::OpenHelpItem(file); });
        // Each action goes in front of the helpFilesEnd separator, so the items keep the file's
        // order. They are named mnuHelpN0, mnuHelpN1 and so on, and each captures its own file
        // path.
        menus.help->insertAction(menus.helpFilesEnd, a);
        m_helpItems.append(a);
    }
}
