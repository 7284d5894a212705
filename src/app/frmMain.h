// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus, toolbars, the document area, panes and the status bar.
#pragma once

#include "documents/BrowserBarRole.h"
#include "documents/CommandViewRole.h"
#include "documents/DocumentHost.h"
#include "documents/ProjectRole.h"
#include "documents/StatusBarRole.h"
#include "documents/WindowBarRole.h"
#include "documents/Workspace.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class AppPaths;
class CommandSet;
class CheckWiring;
class EditWiring;
class ExplorerWiring;
class FileCommands;
class MainContext;
class MainMenus;
class MainToolbars;
class OutputPane;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class StatusPanels;
class ViewCommands;
class WindowBar;
class WindowCommands;

// The main window is the view of the Workspace and plays the roles the documents need of it
// (status bar, window bar, browser toolbar, menus, the project file).
class frmMain : public QMainWindow, public StatusBarRole, public WindowBarRole,
                public BrowserBarRole, public CommandViewRole, public ProjectRole {
    Q_OBJECT
public:
    explicit frmMain(const AppPaths &paths, QWidget *parent = nullptr);
    ~frmMain() override;

    // Restores the layout, shows the window and opens the start documents. files: the
    // command line's files (StartPlan::commandLineFiles), empty for the start option.
    void MDIForm_Load(const QStringList &files);

    // --- The open project -------------------------------------------------------------------
    Workspace &workspace() { return m_workspace; }
    const Workspace &workspace() const { return m_workspace; }
    ProjectModel &project() { return m_workspace.project(); }
    const ProjectModel &project() const { return m_workspace.project(); }
    // Closes every document window (each may ask to save) and empties the project's settings
    // and members; its name and saved flag stay.
    void ClearProject();
    // When the project has a name and changes: asks whether to save it, and saves on Yes.
    // False when the user cancels.
    bool askSaveProject();

    // --- Window navigation -----------------------------------------------------------------
    // Activates a document window by its tab: 0 first, 1 previous, 2 next, 3 last.
    void LoopDocs(int loop);
    // Activates the window of caption, restoring it first when minimised.
    void activateCaption(const QString &caption);
    QMdiSubWindow *findWindow(const QString &caption) const;
    // The open document windows in creation order, and their captions.
    QList<QMdiSubWindow *> documentWindows() const;
    QStringList captions() const;
    QMdiSubWindow *activeWindow() const;
    QString activeCaption() const;

    // Re-reads what the options dialog may have changed: the tag case and the picker's lines.
    void readOptions();
    // Opens the program's help file at a context number (its anchor "ctx" + number).
    void showHelpContext(int context);

    CommandSet &commands() const { return *m_commands; }
    const MainMenus &menus() const { return *m_menus; }
    MainToolbars &toolbars() const { return *m_toolbars; }
    WindowBar *windowBar() const { return m_windowBar; }
    StatusPanels *statusPanels() const { return m_status; }
    OutputPane *outputPane() const { return m_output; }
    // The explorer's dock window; nullptr until the explorer is first needed.
    QDockWidget *explorerDock() const;
    ExplorerWiring *explorer() const { return m_explorer; }
    FileCommands *fileCommands() const { return m_files; }
    // What the command wirings get of this window, built once with the frame.
    MainContext &context() const { return *m_context; }

    const AppPaths &appPaths() const { return m_paths; }
    QMdiArea *mdiArea() const { return m_mdi; }
    // Tag case flag (Editor/TagLCase, read by readOptions): true inserts tag names in lower case.
    bool TagLcase() const;
    // Changes the tag case until readOptions reads it again; TagCaseHold uses it for one
    // insertion.
    void setTagLcase(bool on);
    // The tag insertion on the active document (DocumentInsertion); PmError 91 without one.
    void Einfuegen(const QString &open, const QString &close);
    void EinfuegenOne(const QString &text);

    // ProjectRole and StatusBarRole, which the frame's own commands use as well.
    void LoadProject(const QString &file) override;
    void SaveProject(const QString &fileName) override;
    void setStatusPanel(const QString &key, const QString &text) override;

    // What the commands' enabling rules read, now.
    CommandStates currentStates() const;
    bool canBrowserBack() const { return m_browserBack; }
    bool canBrowserForward() const { return m_browserForward; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The roles the documents reach through their DocumentHost.
    void applyCommandStates(const CommandStates &states) override;
    void showRecentFiles(const QStringList &entries) override;
    void runCommand(const QString &name) override;
    void popupDocumentMenu(const QPoint &globalPos) override;
    void windowBarAdd(const QString &caption) override;
    void windowBarRename(const QString &oldCaption, const QString &newCaption) override;
    void windowBarSelect(const QString &caption) override;
    void windowBarRemove(const QString &caption) override;
    void ListWindows() override;
    int toolbarTabIndex() const override;
    int toolbarTabCount() const override;
    void selectToolbarTab(int index) override;
    void selectBrowserToolbarTab() override;
    void addressBoxAdd(const QString &path) override;
    void setAddressText(const QString &text) override;
    void setOfflineCheck(bool offline) override;
    void setBrowserNavigation(bool canGoBack, bool canGoForward) override;

    void buildFrame();
    void buildStatusBar();
    // Logs every fault of the commands; a debug build stops on one.
    void reportCommandProblems() const;
    void openStartDocuments(const QStringList &files);
    void applyPlacement();
    bool MDIForm_QueryUnload();
    void MDIForm_Unload();
    void onWindowActivated(QMdiSubWindow *window);
    void documentsChanged();
    // CAPS, NUM and SCRL from the keyboard's indicators.
    void showLockKeys();
    int twipsX(int twips) const;
    int twipsY(int twips) const;

    const AppPaths &m_paths;
    QMdiArea *m_mdi = nullptr;
    CommandSet *m_commands = nullptr;
    MainMenus *m_menus = nullptr;
    MainToolbars *m_toolbars = nullptr;
    WindowBar *m_windowBar = nullptr;
    StatusPanels *m_status = nullptr;
    OutputPane *m_output = nullptr;
    ExplorerWiring *m_explorer = nullptr;
    ViewCommands *m_view = nullptr;
    WindowCommands *m_windows = nullptr;
    FileCommands *m_files = nullptr;
    std::unique_ptr<MainContext> m_context;

    Workspace m_workspace;
    bool m_unloaded = false;
    bool m_browserBack = false;
    bool m_browserForward = false;
    EditWiring *m_editWiring = nullptr;
    CheckWiring *m_checkWiring = nullptr;
};
