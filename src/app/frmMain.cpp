// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus, toolbars, the document area, panes and the status bar.
#include "app/frmMain.h"

#include "app/AppPaths.h"

#include <QMenuBar>
#include <QMdiArea>

frmMain::frmMain(const AppPaths &paths, QWidget *parent)
    : QMainWindow(parent), m_paths(paths)
{
    setWindowTitle(QStringLiteral("Pennimore"));
    setCentralWidget(new QMdiArea(this));
    buildMenus();
}

void frmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}
