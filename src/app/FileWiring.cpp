// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the File menu, the main toolbar and the start documents to the file commands.
#include "app/FileWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainMenus.h"
#include "app/MainToolbars.h"
#include "app/MarkupWiring.h"
#include "base/SafeFile.h"
#include "app/StartPlan.h"
#include "app/MainContext.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/FileCommands.h"
#include "documents/OpenUrlCommand.h"
#include "documents/RecentFiles.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>

// Parented to the main window. Each handler captures the file commands by pointer. Several names
// lead to the same command, such as mnuWindowNew and mnuFileNewEmpty, sbEOL and mnuFileLineEnds,
// or the mnuTW saves and the File saves.
FileWiring::FileWiring(MainContext &main, FileCommands &files)
    : QObject(main.window()), m_main(main), m_files(files)
{
    CommandSet::Handlers &c = m_handlers;
    FileCommands *f = &files;
    c.insert("mnuFileNewBlank", [f] { f->NewDefault(); });
    c.insert("mnuFileNewEmpty", [f] { f->NewEmpty(); });
    c.insert("mnuFileNewText", [f] { f->NewText(); });
    c.insert("mnuFileOpen", [f] { f->FileOpen(); });
    // The open-URL command is a child of this wiring and uses the default download limits.
    auto *openUrl = new OpenUrlCommand(files, PageDownload::Limits(), this);
    c.insert("mnuFileOpenURL", [openUrl] { openUrl->run(); });
    c.insert("mnuFileReload", [f] { f->Reload(); });
    c.insert("mnuFileReopenEncoding", [f] { f->ReopenWithEncoding(); });
    c.insert("mnuFileSaveEncoding", [f] { f->SaveWithEncoding(); });
    c.insert("mnuFileLineEnds", [f] { f->ConvertLineEnds(); });
    c.insert("sbEOL", [f] { f->ConvertLineEnds(); });
    c.insert("sbEnc", [this] { encodingPanelMenu(); });
    c.insert("mnuFileClose", [f] { f->Close(); });
    c.insert("mnuFileCloseAll", [f] { f->CloseAll(); });
    c.insert("mnuFileSave", [f] { f->FileSave(); });
    c.insert("mnuFileSaveAs", [f] { f->FileSaveAs(); });
    c.insert("mnuFileSaveAll", [f] { f->FileSaveAll(); });
    // The menu entry and the toolbar button tbDocPrint call the same print command and differ only
    // in its flag.
    c.insert("mnuFilePrint", [f] { f->Print(true); });
    c.insert("mnuFilePrintPreview", [f] { f->PrintPreview(); });
    c.insert("tbDocPrint", [f] { f->Print(false); });
    c.insert("mnuFileDocInfo", [f] { f->DocumentInfo(); });
    c.insert("mnuFileProp", [f] { f->Properties(); });
    c.insert("tbDocDateTime", [f] { f->InsertDateTime(FileCommands::DateAndTime); });
    c.insert("tbDocDate", [f] { f->InsertDateTime(FileCommands::DateOnly); });
    c.insert("tbDocYear", [f] { f->InsertDateTime(FileCommands::YearOnly); });
    c.insert("tbDocTime", [f] { f->InsertDateTime(FileCommands::TimeOnly); });
    c.insert("mnuWindowNew", [f] { f->NewEmpty(); });
    c.insert("mnuWindowCloseAll", [f] { f->CloseAll(); });
    c.insert("mnuTWSave", [f] { f->FileSave(); });
    c.insert("mnuTWSaveAs", [f] { f->FileSaveAs(); });
    const MainMenus &menus = main.menus();
    // Each recent slot reads its file from the action's data when triggered, so a slot that was
    // refilled opens its current file.
    for (QAction *slot : menus.recentSlots)
        c.insert(slot->objectName(), [f, slot] { f->openRecent(slot->data().toString()); });
    // The File menu's enabled and checked states are recomputed each time it opens.
    connect(menus.file, &QMenu::aboutToShow, this,
            [this] { m_main.commands().refresh(m_main.menus().file); });
    connect(&main.toolbars(), &MainToolbars::dropDownAboutToShow, this, &FileWiring::fillDropDown);
    // Hands the file commands to the main context with three callbacks: one for the start
    // documents, one for dropped files, one for the recent slots.
    main.setFileCommands(&files, {[this](const QStringList &f) { openStartDocuments(f); },
                                  [this](const QStringList &f) { filesDropped(f); },
                                  [this] { fillRecentSlots(); }});
}

void FileWiring::fillDropDown(const QString &key, QMenu *menu)
{
    // The drop-down is rebuilt each time it opens. "Open" takes the open list; "Save", "SaveAs"
    // and "Close" take the document list, told apart by a letter. Any other key leaves the menu
    // empty.
    menu->clear();
    QList<FileCommands::MenuEntry> entries;
    if (key == QLatin1String("Open"))
        entries = m_files.openDropDown();
    else if (key == QLatin1String("Save"))
        entries = m_files.documentDropDown(QLatin1Char('s'));
    else if (key == QLatin1String("SaveAs"))
        entries = m_files.documentDropDown(QLatin1Char('a'));
    else if (key == QLatin1String("Close"))
        entries = m_files.documentDropDown(QLatin1Char('c'));
    for (const FileCommands::MenuEntry &entry : std::as_const(entries)) {
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        QAction *a = menu->addAction(entry.text);
        a->setObjectName(entry.key);
        a->setEnabled(entry.enabled);
        a->setToolTip(entry.data);
        // The entry is copied into the lambda, so it stays valid after the local list is gone.
        const bool open = key == QLatin1String("Open");
        connect(a, &QAction::triggered, this, [this, entry, open] {
            if (open)
                m_files.openDropDownChosen(entry);
            else
                m_files.documentDropDownChosen(entry);
        });
    }
}

void FileWiring::encodingPanelMenu()
{
    // A small menu under the mouse: the file read again, or saved, in another encoding.
    QMenu menu(m_main.window());
    // Only actions that exist are shown, each refreshed first so its enabled state is current. The
    // menu does not own them, so they survive the menu's destruction after exec() returns.
    for (const char *name : {"mnuFileReopenEncoding", "mnuFileSaveEncoding"}) {
        if (QAction *a = m_main.commands().action(QLatin1String(name))) {
            m_main.commands().refreshAction(a);
            menu.addAction(a);
        }
    }
    menu.exec(QCursor::pos());
}

void FileWiring::openStartDocuments(const QStringList &files)
{
    const QString ini = m_main.appPaths().iniFile();
    // Without files to open and without a start action of its own, the last session comes
    // back when the option asks for it.
    if (files.isEmpty() && Setting::number(ini, Key::AllgStart) == 0 && Session::restoreOn(ini)) {
        const Session::State session = Session::read(ini);
        // An empty stored session falls through to the normal start plan below.
        if (!session.isEmpty()) {
            restoreSession(session);
            return;
        }
    }
    // The plan is made from the command line's files, the AllgStart setting and the most recent
    // file. The predicate accepts only names that are regular files.
    const StartPlan plan = StartPlan::make(
        files, Setting::text(ini, Key::AllgStart),
        RecentFiles::NameFromStored(Setting::text(ini, Key::RecentFile, 0)),
        [](const QString &file) { return !file.isEmpty() && SafeFile::info(file).isFile; });
    switch (plan.kind()) {
    case StartPlan::Files:
        for (const QString &file : plan.files())
            m_files.LoadNewDoc(file);
        break;
    case StartPlan::OpenDialog:
        m_files.FileOpen();
        break;
    case StartPlan::TemplateDialog:
        // The template dialog opens only when its refreshed action is enabled; otherwise the start
        // opens nothing.
        if (QAction *a = m_main.commands().action("mnuFileNewTemplate")) {
            m_main.commands().refreshAction(a);
            if (a->isEnabled())
                a->trigger();
        }
        break;
    case StartPlan::DefaultTemplate:
        m_files.LoadNewDoc();
        break;
    case StartPlan::Nothing:
        break;
    }
}

void FileWiring::restoreSession(const Session::State &session)
{
    // The project is loaded before the documents, and only when its file still exists.
    if (!session.project.isEmpty() && SafeFile::info(session.project).isFile)
        m_main.LoadProject(session.project);
    // Files gone since are left out without a message: the session is a convenience.
    frmDocument *active = nullptr;
    // The index counts every stored entry, including the skipped ones, so session.active matches
    // the same position. When the active entry is missing, no document is activated explicitly.
    for (qsizetype i = 0; i < session.documents.size(); ++i) {
        const Session::Document &entry = session.documents.at(i);
        if (!SafeFile::info(entry.file).isFile)
            continue;
        frmDocument *doc = m_files.LoadNewDoc(entry.file);
        if (!doc)
            continue;
        // Each restored document goes to its stored line.
        doc->htmText()->gotoLine(entry.line);
        if (i == session.active)
            active = doc;
    }
    if (active)
        m_files.activateDocument(active);
}

void FileWiring::filesDropped(const QStringList &files)
{
    m_files.filesDropped(files);
}

void FileWiring::fillRecentSlots()
{
    m_files.UpdateRecent(QString());
}
