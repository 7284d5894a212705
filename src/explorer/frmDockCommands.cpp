// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's commands: add, open, open with, save as, delete or remove, insert.
#include "explorer/frmDock.h"
#include "base/SafeFile.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"

#include "explorer/CodeList.h"
#include "explorer/DiskBrowser.h"
#include "explorer/ProjectTree.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "projects/DesktopHandlers.h"
#include "base/mDateien.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

using Insert = ExplorerHost::Insert;
using Folder = ExplorerHost::Folder;

// --- Commands ------------------------------------------------------------------------------

QString frmDock::currentFile() const
{
    // The empty string comes back on the Code and Preview tabs, and on the Project tab while the
    // root or a group is selected.
    switch (currentTab()) {
    case FilesTab: return m_disk->selectedFile();
    case ProjectTab: return m_tree->selectedIsFile() ? m_tree->selectedKey() : QString();
    default: return QString();
    }
}

void frmDock::cmdNew()
{
    // On the Files tab, the disk selection becomes a member; with nothing selected the command
    // returns before the focus moves to the editor.
    if (currentTab() == FilesTab) {
        const QString file = m_disk->selectedFile();
        if (file.isEmpty())
            return;
        if (m_tree->hasNode(file))
            alreadyMember(file);
        else
            addToProject(file);
    } else if (currentTab() == ProjectTab) {
        Prompter::FileRequest request;
        request.title = QStringLiteral("Add File");
        request.filter = QStringLiteral("All Files (*)");
        request.multiSelect = true;
        // The file dialog allows several files, and each one is checked on its own; a cancelled
        // dialog gives no files and adds nothing.
        for (const QString &file : Prompter::instance().openFiles(request)) {
            if (m_tree->hasNode(file))
                alreadyMember(file);
            else
                addToProject(file);
        }
    }
    m_host.focusEditor();
}

void frmDock::cmdOpen()
{
    if (currentTab() == FilesTab) {
        const QString file = m_disk->selectedFile();
        if (!file.isEmpty())
            m_host.openFile(file);
    } else if (currentTab() == ProjectTab && m_tree->selectedIsFile()) {
        const QString key = m_tree->selectedKey();
        // A path opens (or activates) its document; a caption of a new document activates it.
        if (QFileInfo(key).isAbsolute())
            m_host.openFile(key);
        else
            m_host.activateCaption(key);
    }
    m_host.focusEditor();
}

void frmDock::cmdDefApp()
{
    const QString file = currentFile();
    if (!file.isEmpty())
        openWithDefault(file);
}

void frmDock::openWithDefault(const QString &path)
{
    // The MIME database is built once and reused. The type's name and all its ancestors are
    // checked, so a handler found for any of those names lets the default application open the
    // file.
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(path);
    QStringList names{type.name()};
    names.append(type.allAncestors());
    if (DesktopHandlers::hasHandler(names) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // No program is registered for this type: ask for one.
    openWithProgram(path, "No program is set up to open files of the type '" + type.comment()
                              + "'.\nThe program that opens '"
                              + mDateien::ExtractFilename(path) + "':");
}

void frmDock::openWithProgram(const QString &path, const QString &label)
{
    const auto program = Prompter::instance().text(QStringLiteral("Open with"), label, QString());
    // A cancelled or blank answer starts nothing.
    if (!program || program->trimmed().isEmpty())
        return;
    // The answer is split like a command line, and the path is added as the last argument. For
    // example, "editor --new" with /a/b.html starts "editor" with the arguments "--new" and
    // "/a/b.html".
    QStringList args = QProcess::splitCommand(*program);
    const QString exe = args.takeFirst();
    args.append(path);
    if (!QProcess::startDetached(exe, args))
        Prompter::instance().message("The program '" + exe + "' could not be started.",
                                     Prompter::Critical, Prompter::OkOnly);
}

void frmDock::saveProjectAs()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save Project as");
    request.filter = QStringLiteral("Pennimore Projects (*.pmp)");
    QString name = Prompter::instance().saveFile(request);
    if (name.isEmpty())
        return;
    // The suffix is added only when the name has none: "site" becomes "site.pmp", while "site.old"
    // stays as it is.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pmp");
    m_host.saveProject(name);
}

void frmDock::cmdSaveAs()
{
    if (currentTab() != ProjectTab)
        return;
    // The root saves the project under a new name. A file node that is the active document is
    // saved through the editor; any other file is moved on disk.
    if (m_tree->selectedIsRoot()) {
        saveProjectAs();
    } else if (m_tree->selectedIsFile()) {
        const QString key = m_tree->selectedKey();
        if (m_host.hasDocument() && m_host.activeCaption() == key) {
            m_host.saveActiveAs();
        } else {
            Prompter::FileRequest request;
            request.title = QStringLiteral("Save as");
            request.filter = QStringLiteral("All Files (*)");
            const QString name = Prompter::instance().saveFile(request);
            // Cancelling, or choosing the same name, returns without moving the focus to the
            // editor.
            if (name.isEmpty() || name == key)
                return;
            // An existing target is refused before the rename, so no file is overwritten.
            if (QFileInfo::exists(name) || !QFile::rename(key, name)) {
                Prompter::instance().message(
                    "The File '" + key + "' can't be moved to '" + name + "'.",
                    Prompter::Critical, Prompter::OkOnly);
                return;
            }
            // After the move, the old key leaves both the tree and the project, and the new path
            // joins through addToProject.
            m_tree->RemoveNode(key);
            m_host.removeProjFile(key);
            addToProject(name);
        }
    }
    m_host.focusEditor();
}

void frmDock::cmdRemove()
{
    Prompter &ask = Prompter::instance();
    if (currentTab() == FilesTab) {
        const QString file = m_disk->selectedFile();
        if (file.isEmpty())
            return;
        // On the Files tab the file goes to the trash only after a Yes, and a failure is reported.
        if (ask.message("Do you want to move '" + file + "' to the trash?",
                        Prompter::Question, Prompter::YesNo) != Prompter::Yes)
            return;
        if (!mDateien::RecycleFile(file))
            ask.message("The File '" + file + "' can't be moved to the trash.",
                        Prompter::Critical, Prompter::OkOnly);
    } else if (currentTab() == ProjectTab) {
        if (m_tree->selectedIsRoot()) {
            if (ask.message(QStringLiteral("Do you want to close this project and start a new "
                                           "one?\nEvery document window will be closed."),
                            Prompter::Question, Prompter::YesNo) != Prompter::Yes)
                return;
            // When the host's newProject returns false, the tree and the tabs are left as they
            // are.
            if (!m_host.newProject())
                return;
            ClearProj();
            selectTab(ProjectTab);
            m_host.updateItems();
        } else if (m_tree->selectedIsFile()) {
            const QString key = m_tree->selectedKey();
            // An open document is closed first; if the close is refused, the file stays a member.
            if (m_host.captions().contains(key) && !m_host.closeDocument(key))
                return;
            // A document that was never saved took itself out as it closed.
            if (m_tree->hasNode(key)) {
                m_host.removeProjFile(key);
                m_tree->RemoveNode(key);
            }
        }
    }
    m_host.focusEditor();
}

void frmDock::jumpTo(Folder folder)
{
    const QString dir = m_host.projectFolder(folder);
    // A folder the project does not set gives an empty path, and nothing changes; the Directories
    // menu also disables those entries.
    if (dir.isEmpty())
        return;
    m_disk->setFolder(dir);
    selectTab(FilesTab);
}

void frmDock::PasteAs(Insert kind)
{
    const QString file = currentFile();
    // Inserting needs both a file and an open document; otherwise nothing happens and the focus
    // stays where it is.
    if (file.isEmpty() || !m_host.hasDocument())
        return;
    m_host.insertFile(kind, file);
    m_host.focusEditor();
}

void frmDock::InsertFFile()
{
    // A nonzero ExplorerExOption makes a click insert the file the default way; zero makes it open
    // the file.
    if (Setting::number(settingsFile(), Key::ExplorerExOption) != 0)
        PasteAsDefault();
    else if (!m_disk->selectedFile().isEmpty())
        m_host.openFile(m_disk->selectedFile());
}

void frmDock::InsertTVProjFile()
{
    if (Setting::number(settingsFile(), Key::ExplorerExOption) != 0)
        PasteAsDefault();
    else if (m_tree->selectedIsFile())
        cmdOpen();
}

void frmDock::InsertCodeFile()
{
    const QString path = m_code->selectedPath();
    // A missing snippet file or a failed read inserts nothing, and no message is shown.
    if (path.isEmpty() || !m_host.hasDocument() || !QFileInfo(path).isFile())
        return;
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(path, &bytes, &error))
        return;
    m_host.insertText(QString::fromUtf8(bytes));
    m_host.focusEditor();
}
