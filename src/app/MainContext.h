// SPDX-License-Identifier: GPL-3.0-or-later
// What the command wirings get of the main window: its parts, the documents and the project.
#pragma once

#include "documents/CommandStates.h"
#include "documents/Workspace.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>

class AppPaths;
class CommandSet;
class FileCommands;
class MainMenus;
class MainToolbars;
class OutputPane;
class ProjectRole;
class QMdiArea;
class QMdiSubWindow;
class StatusPanels;
class WindowBar;

// Built once by the main window from its parts and handed to every *Wiring and *Commands
// class instead of the window itself, so none of them depends on the window's class. The
// accessors keep the names the window has, and the window answers its own with these.
// Nothing here owns a part: the window does, and outlives the wirings.
class MainContext {
public:
    // What only the frame can do; each is set by the window that builds the context.
    struct FrameHooks {
        // What the commands' enabling rules read, now.
        std::function<CommandStates()> currentStates;
        // Asks whether to save a changed project; false when the user cancels.
        std::function<bool()> askSaveProject;
        // Closes every document window and empties the project.
        std::function<void()> clearProject;
    };
    // What the file commands do for the frame: start documents, dropped files, the recent
    // slots. The file command wiring installs them; without them no document is opened.
    struct FileHooks {
        std::function<void(const QStringList &)> startDocuments;
        std::function<void(const QStringList &)> filesDropped;
        std::function<void()> fillRecent;
    };
    struct Parts {
        const AppPaths &paths;
        Workspace &workspace;
        QMainWindow *window;
        QMdiArea *mdi;
        CommandSet *commands;
        MainMenus *menus;
        MainToolbars *toolbars;
        WindowBar *windowBar;
        StatusPanels *status;
        OutputPane *output;
        ProjectRole &projectFile;
        FrameHooks frame;
    };

    explicit MainContext(Parts parts);
    MainContext(const MainContext &) = delete;
    MainContext &operator=(const MainContext &) = delete;

    // --- Parts --------------------------------------------------------------------------
    const AppPaths &appPaths() const { return m_parts.paths; }
    Workspace &workspace() const { return m_parts.workspace; }
    ProjectModel &project() const { return m_parts.workspace.project(); }
    CommandSet &commands() const { return *m_parts.commands; }
    const MainMenus &menus() const { return *m_parts.menus; }
    MainToolbars &toolbars() const { return *m_parts.toolbars; }
    WindowBar *windowBar() const { return m_parts.windowBar; }
    StatusPanels *statusPanels() const { return m_parts.status; }
    OutputPane *outputPane() const { return m_parts.output; }
    QMdiArea *mdiArea() const { return m_parts.mdi; }
    // The main window: the parent of dialogs and of the wirings themselves.
    QMainWindow *window() const { return m_parts.window; }
    // nullptr until the file command wiring installs them.
    FileCommands *fileCommands() const { return m_files; }
    void setFileCommands(FileCommands *files, FileHooks hooks);
    const FileHooks &fileHooks() const { return m_fileHooks; }

    // --- Window navigation --------------------------------------------------------------
    // The open document windows in creation order, and their captions.
    QList<QMdiSubWindow *> documentWindows() const;
    QStringList captions() const;
    QMdiSubWindow *activeWindow() const;
    QString activeCaption() const;
    QMdiSubWindow *findWindow(const QString &caption) const;
    // Activates the window of caption, restoring it first when minimised.
    void activateCaption(const QString &caption);

    // --- Insertion and status ------------------------------------------------------------
    // The tag insertion on the active document (DocumentInsertion); PmError 91 without one.
    void Einfuegen(const QString &open, const QString &close);
    void EinfuegenOne(const QString &text);
    void setStatusPanel(const QString &key, const QString &text);
    // Tag case flag (Editor/TagLCase, read by readOptions): true inserts tag names in lower
    // case. setTagLcase changes it until readOptions reads it again (TagCaseHold).
    bool TagLcase() const { return m_tagLcase; }
    void setTagLcase(bool on) { m_tagLcase = on; }
    // Log/StatBar as read at start: the work time shows in the status bar.
    bool LogStatBar = true;

    // --- The frame -----------------------------------------------------------------------
    CommandStates currentStates() const { return m_parts.frame.currentStates(); }
    // Opens the program's help file at a context number (its anchor "ctx" + number).
    void showHelpContext(int context) const;
    bool askSaveProject() const { return m_parts.frame.askSaveProject(); }
    void ClearProject() const { m_parts.frame.clearProject(); }
    void SaveProject(const QString &fileName) const;
    void LoadProject(const QString &file) const;

private:
    Parts m_parts;
    FileCommands *m_files = nullptr;
    FileHooks m_fileHooks;
    bool m_tagLcase = false;
};
