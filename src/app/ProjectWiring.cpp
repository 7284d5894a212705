// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectWiring.h"

#include "app/CommandSet.h"
#include "app/MainContext.h"
#include "app/frmProjOptions.h"
#include "base/mError.h"
#include "documents/FileCommands.h"
#include "documents/FileTypes.h"
#include "platform/Prompter.h"

#include "platform/Hourglass.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProgressDialog>

// Parented to the main window. The Project menu's commands are registered by name; New and Add
// Folder map to newProject and addFolder.
ProjectWiring::ProjectWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    CommandSet::Handlers &c = m_handlers;
    c.insert("mnuProjectOpen", [this] { mnuProjectOpen_Click(); });
    c.insert("mnuProjectIndex", [this] { mnuProjectIndex_Click(); });
    c.insert("mnuProjectClose", [this] { mnuProjectClose_Click(); });
    c.insert("mnuProjectSave", [this] { mnuProjectSave_Click(); });
    c.insert("mnuProjectSaveAs", [this] { mnuProjectSaveAs_Click(); });
    c.insert("mnuProjectAddFile", [this] { mnuProjectAddFile_Click(); });
    c.insert("mnuProjectOptions", [this] { mnuProjectOptions_Click(); });
    c.insert("mnuProjectNew", [this] { newProject(); });
    c.insert("mnuProjectAddFolder", [this] { addFolder(); });
}

void ProjectWiring::newProject()
{
    // False means the user chose to keep the current project, so nothing changes.
    if (!m_main.askSaveProject())
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("New Project");
    request.filter = FileTypes::ProjectFilter();
    QString name = Prompter::instance().saveFile(request);
    if (name.isEmpty())
        return;
    // A name without a suffix gets ".pmp"; "site" becomes "site.pmp". A name such as "site.old"
    // keeps its own suffix.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pmp");
    // The old project's contents are cleared before the new name and root are set.
    m_main.ClearProject();
    // The site is the folder the project file is kept in, until the options say otherwise.
    // The file is written with the first save, once the project holds files.
    m_main.project().setName(name);
    // The root is kept with a trailing slash: "/home/u/web/site.pmp" gives "/home/u/web/".
    m_main.project().setRootDir(QFileInfo(name).absolutePath() + u'/');
    if (FileCommands *files = m_main.fileCommands())
        files->UpdateItems();
}

void ProjectWiring::addFolder()
{
    Prompter &ask = Prompter::instance();
    // The folder dialog starts at the project's root.
    const QString folder = ask.folder(QStringLiteral("Add Folder"), m_main.project().rootDir());
    if (folder.isEmpty())
        return;
    const std::optional<QString> filter =
        ask.text(QStringLiteral("Add Folder"),
                 QStringLiteral("Files to add, with its subfolders (patterns separated by ';'):"),
                 QStringLiteral("*.htm;*.html;*.css;*.js;*.svg;*.png;*.jpg;*.jpeg;*.gif;*.webp"));
    // A cancelled prompt ends the command.
    if (!filter)
        return;
    QStringList patterns;
    for (const QString &p : filter->split(u';', Qt::SkipEmptyParts))
        patterns.append(p.trimmed());
    // An answer with no patterns, such as ";;", falls back to "*", meaning every file.
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    QStringList found;
    {
        // The hourglass covers only the scan. Its scope ends before the progress dialog appears.
        Hourglass busy;
        // Only files are listed, from all subfolders, matched by name against the patterns.
        QDirIterator it(folder, patterns, QDir::Files | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
    }
    // Sorting makes the files get added in path order.
    found.sort();
    int added = 0;
    int members = 0;
    {
        // One progress bar for all of them, one summary at the end.
        QProgressDialog progress(QStringLiteral("Adding files to the project..."),
                                 QStringLiteral("Cancel"), 0, int(found.size()), m_main.window());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        // Cancel stops between files; the files added so far stay in the project.
        for (qsizetype i = 0; i < found.size() && !progress.wasCanceled(); ++i) {
            // Files already in the project are counted rather than added a second time.
            if (m_main.workspace().IsInProject(found.at(i))) {
                ++members;
            } else {
                m_main.workspace().AddProjFile(found.at(i));
                ++added;
            }
            // The bar moves at files 0, 256, 512 and so on, keeping the updates few. The dialog
            // appears only if the work lasts 500 ms.
            if (i % 256 == 0)
                progress.setValue(int(i));
        }
    }
    // Example: "3 file(s) of '/x' added to the project." After a cancel the counts cover only the
    // files reached.
    QString summary = QStringLiteral("%1 file(s) of '%2' added to the project.").arg(added).arg(folder);
    if (members > 0)
        summary += QStringLiteral("\n%1 were members already.").arg(members);
    ask.message(summary, Prompter::Information, Prompter::OkOnly, QStringLiteral("Add Folder"));
    if (FileCommands *files = m_main.fileCommands())
        files->UpdateItems();
}

void ProjectWiring::mnuProjectOptions_Click()
{
    // The dialog edits the project directly and can open help topics through the callback.
    frmProjOptions dialog(
        m_main.project(), [this](int context) { m_main.showHelpContext(context); },
        m_main.window());
    dialog.exec();
}

void ProjectWiring::mnuProjectOpen_Click()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open Project");
    request.filter = FileTypes::ProjectFilter();
    // Only the first chosen file is loaded.
    const QStringList files = Prompter::instance().openFiles(request);
    if (files.isEmpty())
        return;
    // The loader hands it to the project, which puts it on the recent list.
    if (FileCommands *loader = m_main.fileCommands())
        loader->LoadNewDoc(files.constFirst());
}

void ProjectWiring::mnuProjectIndex_Click()
{
    // The project's index file is opened like any other document.
    if (FileCommands *files = m_main.fileCommands())
        files->LoadNewDoc(m_main.project().indexFile());
}

bool ProjectWiring::mnuProjectClose_Click()
{
    // A changed project is not dropped without asking.
    if (!m_main.askSaveProject())
        return false;
    // The project is emptied, unnamed and marked saved, so the empty project counts as unchanged.
    m_main.ClearProject();
    m_main.project().setName(QString());
    m_main.project().setSaved(true);
    if (FileCommands *files = m_main.fileCommands())
        files->UpdateItems();
    return true;
}

void ProjectWiring::mnuProjectSave_Click()
{
    // A project without a name goes through Save As instead.
    if (m_main.project().name().isEmpty()) {
        mnuProjectSaveAs_Click();
        return;
    }
    m_main.SaveProject(m_main.project().name());
}

void ProjectWiring::mnuProjectSaveAs_Click()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save Project as");
    request.filter = FileTypes::ProjectFilter();
    // The dialog starts at the current project file's name.
    request.fileName = m_main.project().name();
    QString name = Prompter::instance().saveFile(request);
    if (name.isEmpty())
        return;
    // As in New Project, a name without a suffix gets ".pmp".
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pmp");
    m_main.SaveProject(name);
    // Only Save As puts the name on the recent list; a plain Save keeps the name it already has.
    if (FileCommands *files = m_main.fileCommands())
        files->UpdateRecent(name);
}

void ProjectWiring::mnuProjectAddFile_Click()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Add Files");
    request.filter = QStringLiteral("All Files (*)");
    request.multiSelect = true;
    // Each chosen file is handled on its own. A member already in the project gives a message, and
    // the rest are still added.
    for (const QString &file : Prompter::instance().openFiles(request)) {
        if (m_main.workspace().IsInProject(file))
            Prompter::instance().message(
                "The File '" + file + "' is already a member of the project.",
                Prompter::Critical, Prompter::OkOnly);
        else
            m_main.workspace().AddProjFile(file);
    }
}
