// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer: a dock window with the disk browser, the project tree, the code snippets and
// a preview; files are opened, managed and inserted into the active document from it.
#pragma once

#include "explorer/ExplorerHost.h"

#include <QDockWidget>

#include <functional>

class CodeList;
class DiskBrowser;
class ExplorerPreview;
class ProjectTree;
class QAction;
class QMainWindow;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;

class frmDock : public QDockWidget {
    Q_OBJECT
public:
    // The tabs, in order.
    enum Tab { FilesTab = 0, ProjectTab = 1, CodeTab = 2, PreviewTab = 3 };

    frmDock(ExplorerHost &host, QMainWindow *main);

    // Fills the lists for a first showing: the starting folder and pattern, the root node,
    // the project's members and the open documents.
    void start();

    // --- The project tree ----------------------------------------------------------------------
    void AddFile(const QString &path);
    void RemoveNode(const QString &key);
    // Empties the tree: the root node "New Project" alone.
    void ClearProj();
    // A project was read from file: the root names it, the tree shows members, the
    // "Project" tab comes to the front. progress counts the members done.
    void projectLoaded(const QString &file, const QStringList &members,
                       const std::function<void(qsizetype)> &progress = {});
    // The project was saved as file: the root names it.
    void projectSaved(const QString &file);

    // --- Docking -----------------------------------------------------------------------------
    // Docks on a side (ExplorerRules::Side; 0 floats) with the stored size.
    void Dock(int side);
    // The side the explorer sits on now (0 while floating).
    int side() const;
    // Reads "ExDocked", "AlignEx" and the sizes and places the explorer there.
    void restorePlace();
    // Writes the place and size, "DefPath" when "PrevPath" asks for it, and "Show".
    void savePlace(bool show);

    // --- Commands (the toolbar's keys and menu entries) ---------------------------------------
    void selectTab(Tab tab);
    Tab currentTab() const;
    void cmdNew();
    void cmdOpen();
    void cmdDefApp();
    void cmdSaveAs();
    void cmdRemove();
    void jumpTo(ExplorerHost::Folder folder);
    void PasteAs(ExplorerHost::Insert kind);
    void PasteAsDefault() { PasteAs(ExplorerHost::Insert::Default); }
    // The click action of the disk browser and of the tree.
    void InsertFFile();
    void InsertTVProjFile();
    void InsertCodeFile();
    // Shift+F5: the file list, the folder tree, or the code list again.
    void refreshList();
    // Fills the code list from the Scripts folders.
    void FillCodeList();

    // The file the commands act on: the disk browser's selection on the "Files" tab, the
    // selected file node on the "Project" tab.
    QString currentFile() const;

    DiskBrowser *diskBrowser() const { return m_disk; }
    ProjectTree *projectTree() const { return m_tree; }
    CodeList *codeList() const { return m_code; }
    ExplorerPreview *preview() const { return m_preview; }
    QTabWidget *tabs() const { return m_tabs; }
    QToolBar *toolbar() const { return m_toolbar; }
    QAction *toolAction(const QString &key) const;
    QMenu *dirsMenu() const { return m_dirsMenu; }
    QMenu *pasteMenu() const { return m_pasteMenu; }
    QMenu *contextMenu() const { return m_context; }

signals:
    // The user closed the explorer (its close button).
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Shift+F5 refreshes the list while the focus is in the explorer: the key is claimed
    // before the main window's command with the same key sees it.
    bool event(QEvent *event) override;

private:
    void buildToolbar();
    void buildContextMenu();
    void onTabChanged(int index);
    void updateCaption();
    void filesDroppedOnTree(const QStringList &paths);
    void addToProject(const QString &path);
    static void alreadyMember(const QString &path);
    // Asks for a program and starts it with path; label says why.
    static void openWithProgram(const QString &path, const QString &label);
    void openWithDefault(const QString &path);
    void saveProjectAs();
    bool clickCounts(bool doubleClick) const;
    QString settingsFile() const;
    int twips(int px, Qt::Orientation o) const;
    int pixels(int twips, Qt::Orientation o) const;

    ExplorerHost &m_host;
    QMainWindow *m_main;
    QToolBar *m_toolbar = nullptr;
    QTabWidget *m_tabs = nullptr;
    DiskBrowser *m_disk = nullptr;
    ProjectTree *m_tree = nullptr;
    CodeList *m_code = nullptr;
    ExplorerPreview *m_preview = nullptr;
    QMenu *m_dirsMenu = nullptr;
    QMenu *m_pasteMenu = nullptr;
    QMenu *m_context = nullptr;
    int m_lastListTab = FilesTab;
};
