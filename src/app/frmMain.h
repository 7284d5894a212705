// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus, toolbars, the document area, panes and the status bar.
#pragma once

#include <QMainWindow>

class AppPaths;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(const AppPaths &paths, QWidget *parent = nullptr);

private:
    void buildMenus();

    const AppPaths &m_paths;
};
