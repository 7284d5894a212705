// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExplorerWiring.h"

#include "base/SettingKeys.h"
#include "base/Setting.h"
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainContext.h"
#include "base/mError.h"
#include "base/SettingText.h"
#include "base/mMain.h"
#include "documents/DocumentInsertion.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "explorer/ProjectTree.h"
#include "explorer/frmDock.h"
#include "platform/EditControl.h"
#include "projects/InsertFile.h"
#include "projects/PictureTag.h"
#include "base/mDateien.h"

#include <QAction>
#include <QMdiSubWindow>

namespace {
// The module name under which run() reports every failing step of the explorer wiring.
const QString kModule = QStringLiteral("frmDock");
}

// Parented to the main window, so the wiring lives as long as that window. Only View > Explorer is
// answered as a command here; the other methods are called by the main window or by the dock
// through ExplorerHost.
ExplorerWiring::ExplorerWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    m_handlers.insert("mnuViewExplorer", [this] { toggle(); });
}

// Wraps a single step in the error convention, under this module and the given procedure name, so
// a failure in the step is handled by mError::runSteps and not by the caller.
void ExplorerWiring::run(const char *procedure, const std::function<void()> &step)
{
    mError::runSteps(kModule, QString::fromLatin1(procedure), {step});
}

frmDock *ExplorerWiring::dock() const
{
    return m_dock;
}

// Creates the dock on first need. m_dock is a QPointer, so a destroyed dock reads as null and the
// next call builds a new one. The dock is hidden before start() so that filling it does not show
// it; each caller decides when it appears.
frmDock &ExplorerWiring::ensureDock()
{
    if (!m_dock) {
        m_dock = new frmDock(*this, m_main.window());
        m_dock->hide();
        m_dock->start();
        // A user close stores the dock's place, except after unloading(), which already wrote the
        // place with "Show" set. Writing again here would overwrite that. Errors while storing are
        // ignored so the close itself never stops.
        connect(m_dock, &frmDock::closedByUser, this, [this] {
            if (!m_unloading)
                mError::runIgnoring({[this] { m_dock->savePlace(false); }});
            checkMenu();
        });
        // Keeps the View > Explorer check mark in step with every show and hide, whatever caused
        // it.
        connect(m_dock, &QDockWidget::visibilityChanged, this, [this] { checkMenu(); });
    }
    return *m_dock;
}

void ExplorerWiring::checkMenu()
{
    // Checked only when a dock exists and is not hidden. Without the action nothing is done.
    if (QAction *a = m_main.commands().action(QStringLiteral("mnuViewExplorer")))
        a->setChecked(m_dock && !m_dock->isHidden());
}

void ExplorerWiring::showAtStart()
{
    // With the flag off the dock is not created at start at all, only at its first use.
    if (Setting::flag(m_main.appPaths().iniFile(), Key::ExplorerShow))
        showInPlace();
}

void ExplorerWiring::showInPlace()
{
    frmDock &dock = ensureDock();
    // A dock that is shown and docked keeps its position; only a hidden or floating one goes back
    // to its stored place.
    if (dock.isHidden() || dock.isFloating())
        dock.restorePlace();
    checkMenu();
}

void ExplorerWiring::toggle()
{
    // A visible dock is closed; a missing or hidden one is created if needed and shown in its
    // stored place.
    if (m_dock && !m_dock->isHidden())
        m_dock->close();
    else
        showInPlace();
    // The command's action may already have flipped its own check state; setting it again from the
    // dock's real state keeps the two equal even when showing or closing did not happen.
    checkMenu();
}

void ExplorerWiring::unloading()
{
    // Set before anything else so the closedByUser handler, which can still fire while windows
    // close at shutdown, no longer stores the place.
    m_unloading = true;
    // Only a visible dock writes its place here; a hidden or never created dock leaves the stored
    // settings unchanged.
    if (m_dock && !m_dock->isHidden())
        m_dock->savePlace(true);
}

// --- The project and documents --------------------------------------------------------------

void ExplorerWiring::fileAdded(const QString &caption)
{
    // The mirror calls are ignored while the dock does not exist.
    if (m_dock)
        m_dock->AddFile(caption);
}

void ExplorerWiring::fileRemoved(const QString &caption)
{
    if (m_dock)
        m_dock->RemoveNode(caption);
}

void ExplorerWiring::projectCleared()
{
    if (m_dock)
        m_dock->ClearProj();
}

void ExplorerWiring::projectLoaded(const QString &file, const QStringList &members,
                                   const std::function<void(qsizetype)> &progress)
{
    // Remembers whether this call creates the dock. A freshly made dock is loaded again only when
    // its tree root's tag is not this file; otherwise it just switches to the project tab. A dock
    // that existed before is always reloaded.
    const bool created = !m_dock;
    frmDock &dock = ensureDock();
    // A dock made just now filled its tree from the project already.
    if (!created || dock.projectTree()->root()->data(0, ProjectTree::TagRole) != file)
        dock.projectLoaded(file, members, progress);
    else
        dock.selectTab(frmDock::ProjectTab);
    // After a load a hidden or floating dock is brought up: with ExDocked set it returns to its
    // stored docked place, otherwise it is just shown.
    if (dock.isHidden() || dock.isFloating()) {
        const bool docked = Setting::flag(m_main.appPaths().iniFile(), Key::ExplorerExDocked);
        if (docked)
            dock.restorePlace();
        else
            dock.show();
    }
    checkMenu();
}

void ExplorerWiring::projectSaved(const QString &file)
{
    if (m_dock)
        m_dock->projectSaved(file);
}

// --- Insertion -------------------------------------------------------------------------------

QString ExplorerWiring::activeFile() const
{
    // Empty when there are no file commands or no active document; dragText builds its relative
    // links from this file name.
    FileCommands *files = m_main.fileCommands();
    frmDocument *doc = files ? files->activeDocument() : nullptr;
    return doc ? doc->Filename() : QString();
}

void ExplorerWiring::insertByType(const QString &file)
{
    insertFile(Insert::Default, file);
}

// Does nothing without an active document or with an empty file name. Each kind chooses one tag
// generator. Picture and OnlyName give plain markup placed at the caret, while the other kinds use
// the placement their generator returns.
void ExplorerWiring::insertFile(Insert kind, const QString &file)
{
    FileCommands *files = m_main.fileCommands();
    frmDocument *doc = files ? files->activeDocument() : nullptr;
    if (!doc || file.isEmpty())
        return;
    // All generators and the insertion run as one step, so an error in any of them is reported
    // under the procedure "PasteAs".
    run("PasteAs", [&] {
        const QString ini = m_main.appPaths().iniFile();
        const QString docFile = doc->Filename();
        using mInsertFile::FileTag;
        FileTag tag;
        switch (kind) {
        case Insert::Link: tag = mInsertFile::MakeLinkTag(file, docFile, ini); break;
        case Insert::Css: tag = mInsertFile::MakeStyleLinkTag(file, docFile, ini); break;
        case Insert::Js: tag = mInsertFile::MakeScriptTag(file, docFile, ini); break;
        case Insert::Default: tag = mInsertFile::InsertFileByType(file, docFile, ini); break;
        case Insert::Picture:
            tag = {FileTag::Place::AtCaret, mInsertFile::MakePictureTag(file, docFile, ini), {}};
            break;
        case Insert::OnlyName:
            tag = {FileTag::Place::AtCaret, mInsertFile::FileLink(file, docFile, ini), {}};
            break;
        }
        files->insertion().insertTag(tag);
    });
}

// The markup a drag from the explorer carries: the same by-type tag insertByType would build,
// relative to the active file, or to an empty name when no document is open. Its placement is
// dropped.
QString ExplorerWiring::dragText(const QString &file)
{
    return mInsertFile::InsertFileByType(file, activeFile(), m_main.appPaths().iniFile())
        .markup();
}

void ExplorerWiring::insertText(const QString &text)
{
    // Without an active document the text is dropped silently.
    if (hasDocument())
        run("InsertCodeFile", [&] { m_main.EinfuegenOne(text); });
}

// --- ExplorerHost: documents -----------------------------------------------------------------

const AppPaths &ExplorerWiring::appPaths() const
{
    return m_main.appPaths();
}

bool ExplorerWiring::hasDocument() const
{
    FileCommands *files = m_main.fileCommands();
    return files && files->activeDocument();
}

QString ExplorerWiring::activeCaption() const
{
    return m_main.activeCaption();
}

QStringList ExplorerWiring::captions() const
{
    return m_main.captions();
}

void ExplorerWiring::openFile(const QString &path)
{
    if (FileCommands *files = m_main.fileCommands())
        run("Open", [&] { files->LoadNewDoc(path); });
}

void ExplorerWiring::activateCaption(const QString &caption)
{
    m_main.activateCaption(caption);
}

// True when no window has this caption, so nothing needs closing, or when the window agreed to
// close. False when the document refused, for instance at its save question.
bool ExplorerWiring::closeDocument(const QString &caption)
{
    QMdiSubWindow *w = m_main.findWindow(caption);
    return !w || w->close();
}

void ExplorerWiring::saveActiveAs()
{
    if (FileCommands *files = m_main.fileCommands())
        run("SaveAs", [&] { files->FileSaveAs(); });
}

void ExplorerWiring::focusEditor()
{
    // Gives focus to the active window's widget; without an active window nothing happens.
    if (QMdiSubWindow *w = m_main.activeWindow())
        w->widget()->setFocus();
}

void ExplorerWiring::updateItems()
{
    if (FileCommands *files = m_main.fileCommands())
        files->UpdateItems();
}

void ExplorerWiring::setBrowserPanel(const QString &text)
{
    // The text appears in the status bar's "Browser" panel.
    m_main.setStatusPanel(QStringLiteral("Browser"), text);
}

// --- ExplorerHost: the project ---------------------------------------------------------------

QString ExplorerWiring::projectName() const
{
    return m_main.project().name();
}

QStringList ExplorerWiring::projectMembers() const
{
    return m_main.project().members();
}

QString ExplorerWiring::projectFolder(Folder which) const
{
    const ProjectModel &p = m_main.project();
    // Each Folder value has its own case; the final return yields an empty path for any value
    // outside them.
    switch (which) {
    case Folder::Root: return p.rootDir();
    case Folder::Pictures: return p.imageDir();
    case Folder::Css: return p.cssDir();
    case Folder::Js: return p.jsDir();
    }
    return QString();
}

bool ExplorerWiring::isInProject(const QString &path) const
{
    return m_main.workspace().IsInProject(path);
}

void ExplorerWiring::addProjFile(const QString &path)
{
    m_main.workspace().AddProjFile(path);
}

void ExplorerWiring::removeProjFile(const QString &path)
{
    m_main.workspace().RemoveProjFile(path);
}

void ExplorerWiring::saveProject(const QString &file)
{
    // Saving and recording the file in the recent list form one step under "SaveProject".
    run("SaveProject", [&] {
        m_main.SaveProject(file);
        if (FileCommands *files = m_main.fileCommands())
            files->UpdateRecent(file);
    });
}

bool ExplorerWiring::newProject()
{
    // When the user declines the save question the project is left as it is and false is returned.
    if (!m_main.askSaveProject())
        return false;
    // An empty name is what other code reads as "no project". Marking the empty project as saved
    // keeps it from being offered for saving.
    m_main.project().setName(QString());
    m_main.ClearProject();
    m_main.project().setSaved(true);
    // Documents that kept themselves open through their own question close now.
    for (QMdiSubWindow *w : m_main.documentWindows())
        mError::runIgnoring({[w] { w->close(); }});
    // Command states are refreshed once the project and its documents have changed.
    updateItems();
    return true;
}
