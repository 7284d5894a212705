// SPDX-License-Identifier: GPL-3.0-or-later
// What document windows and the file commands get from the main window, role by role.
#pragma once

#include <functional>

class AppPaths;
class BrowserBarRole;
class CommandViewRole;
class ProjectRole;
class QMdiArea;
class StatusBarRole;
class WindowBarRole;
class Workspace;

// frmMain hands one to FileCommands; tests fill the roles that show something (status bar,
// window bar, toolbars, menus) with recorders. Captions identify documents: the full path,
// or "Unknown " + number for a new document.
struct DocumentHost {
    // Program folder, profile folder and settings file (pmop.ini).
    const AppPaths &paths;
    // The area that holds the document windows; FileCommands adds each frmDocument to it as
    // a sub-window and finds the active and the open documents there.
    QMdiArea *area;
    // The documents, counters, temporary files and the project.
    Workspace &workspace;
    StatusBarRole &statusBar;
    WindowBarRole &windowBar;
    BrowserBarRole &browserBar;
    CommandViewRole &commandView;
    ProjectRole &project;
    // Tag case flag: true inserts tag names in lower case.
    std::function<bool()> tagLcase;
};
