// SPDX-License-Identifier: GPL-3.0-or-later
// What document windows and the file commands need from the main window.
#pragma once

#include "documents/CommandStates.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class AppPaths;
class QMdiArea;

// frmMain implements this; tests use a small host of their own. Captions identify documents:
// the full path, or "Unknown " + number for a new document.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // --- Services -----------------------------------------------------------------------
    // Program folder, profile folder and settings file (pmop.ini).
    virtual const AppPaths &appPaths() const = 0;
    // The area that holds the document windows; FileCommands adds each frmDocument to it as
    // a sub-window and finds the active and the open documents there.
    virtual QMdiArea *mdiArea() = 0;

    // --- Main window state shared with the documents --------------------------------------
    // Counts every document window created; new documents show it in "Unknown " + n.
    int NewDocCount = 0;
    // Number of open document windows (up when one loads, down when it unloads).
    int DocCount = 0;
    // Files deleted at exit (temporary files for the external browsers).
    QStringList TempFiles;
    // The overtype state shared by every editor.
    bool GlobalOvertype = false;
    // Tag case flag: true inserts tag names in lower case.
    virtual bool TagLcase() const = 0;
    // The tag insertion engine on the active document: wraps the selection in open and close,
    // or replaces it by text (tag case, indentation, source view, modified flag, caret).
    virtual void Einfuegen(const QString &open, const QString &close) = 0;
    virtual void EinfuegenOne(const QString &text) = 0;

    // --- Project (no project open: ProjectName() is empty) --------------------------------
    virtual QString ProjectName() const = 0;
    // The site's root folder (ends with "/") and its server address (ends with "/").
    virtual QString PSRootDir() const = 0;
    virtual QString PSServerAdd() const = 0;
    // Previews go through the server address instead of the file.
    virtual bool PSReplaceRoot() const = 0;
    // Line endings of the project: 0 CR LF, 1 LF.
    virtual int PSLineDel() const = 0;
    // Membership of the project's file collection (every file opened since start and every
    // file of the open project), compared as cleaned paths, case included.
    virtual bool IsInProject(const QString &caption) const = 0;
    // True when m_ProjectFiles holds any file.
    virtual bool HasProjectFiles() const = 0;
    // Offers a caption to the project: taken when the file exists and is not yet a member;
    // the explorer's project tree shows it selected.
    virtual void AddProjFile(const QString &caption) = 0;
    // Removes a caption from the project and from the explorer's project tree.
    virtual void RemoveProjFile(const QString &caption) = 0;
    // Adds a file that is not opened (a picture chosen in Open) to the project and the tree.
    virtual void AddProjectOnlyFile(const QString &file) = 0;
    // Opens a project file (*.pmp).
    virtual void LoadProject(const QString &file) = 0;
    // Saves the open project to its file (fileName empty) or under fileName.
    virtual void SaveProject(const QString &fileName) = 0;

    // --- Status bar: panels "Browser", "Pos", "R", "Mod", "ModTime" ------------------------
    virtual void setStatusPanel(const QString &key, const QString &text) = 0;

    // --- Commands ---------------------------------------------------------------------------
    // Enables toolbar buttons and menu items from the snapshot (called on every change).
    virtual void applyCommandStates(const CommandStates &states) = 0;
    // The first four recent files (full paths, "" for an unused slot) for the File menu slots.
    virtual void showRecentFiles(const QStringList &firstFour) = 0;
    // Pops up the editor's context menu (mnuDoc) at a global position.
    virtual void popupDocumentMenu(const QPoint &globalPos) = 0;
    // The explorer's default insertion of file into the active document docFile, by
    // extension: a link around the selection, a picture at the caret, a style sheet or script
    // link above "</HEAD>". Returns the markup; "" when nothing was inserted. Used for files
    // dropped on an editor.
    virtual QString InsertFileByType(const QString &file, const QString &docFile) = 0;

    // --- Window bar and window list ----------------------------------------------------------
    // Appends a tab (key caption, text shortened to 30 characters, tooltip caption), selected.
    virtual void windowBarAdd(const QString &caption) = 0;
    // Replaces the tab of oldCaption at the same position by one for newCaption, selected.
    virtual void windowBarRename(const QString &oldCaption, const QString &newCaption) = 0;
    // Selects the tab of a caption without activating any window.
    virtual void windowBarSelect(const QString &caption) = 0;
    virtual void windowBarRemove(const QString &caption) = 0;
    // Rebuilds the Window menu's list of windows.
    virtual void ListWindows() = 0;

    // --- Toolbar tabs and the browser toolbar ------------------------------------------------
    // 1-based index of the selected tab of tabToolbar (0 when none), and the number of tabs
    // present; with all seven present, index 7 is the "Browser" tab.
    virtual int toolbarTabIndex() const = 0;
    virtual int toolbarTabCount() const = 0;
    // Selects a tab by its 1-based index (as toolbarTabIndex gave it).
    virtual void selectToolbarTab(int index) = 0;
    // Selects the "Browser" tab (when present).
    virtual void selectBrowserToolbarTab() = 0;
    // Puts a path at the top of the address box cboAddress (an equal entry moves up).
    virtual void addressBoxAdd(const QString &path) = 0;
    // Shows a text in the address box without adding it to the list.
    virtual void setAddressText(const QString &text) = 0;
    // The "Offline" check box of the browser toolbar.
    virtual void setOfflineCheck(bool offline) = 0;
    // The "Back" and "Forward" buttons of the browser toolbar.
    virtual void setBrowserNavigation(bool canGoBack, bool canGoForward) = 0;
};
