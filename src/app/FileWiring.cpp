// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the File menu, the main toolbar and the start documents to the file commands.
#include "app/FileWiring.h"

#include "app/AppPaths.h"
#include "app/CommandSet.h"
#include "app/DocumentCommands.h"
#include "app/EditWiring.h"
#include "app/MacroWiring.h"
#include "app/MainMenus.h"
#include "app/MainToolbars.h"
#include "app/MarkupWiring.h"
#include "app/SafeFile.h"
#include "app/StartPlan.h"
#include "app/TemplateWiring.h"
#include "app/frmMain.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/FileCommands.h"
#include "documents/OpenUrlCommand.h"
#include "documents/RecentFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

FileWiring::FileWiring(frmMain &main, FileCommands &files)
    : QObject(&main), m_main(main), m_files(files)
{
    CommandSet &c = main.commands();
    FileCommands *f = &files;
    const CommandStates &s = main.commandStates();
    auto doc = [&s] { return s.documentOpen; };
    c.setHandler("mnuFileNewBlank", [f] { f->NewDefault(); });
    c.setHandler("mnuFileNewEmpty", [f] { f->NewEmpty(); });
    c.setHandler("mnuFileNewText", [f] { f->NewText(); });
    c.setHandler("mnuFileOpen", [f] { f->FileOpen(); });
    auto *openUrl = new OpenUrlCommand(files, PageDownload::Limits(), this);
    c.setHandler("mnuFileOpenURL", [openUrl] { openUrl->run(); });
    c.setHandler("mnuFileReload", [f] { f->Reload(); }, [&s] { return s.hasFileName; });
    c.setHandler("mnuFileClose", [f] { f->Close(); }, doc);
    c.setHandler("mnuFileCloseAll", [f] { f->CloseAll(); }, doc);
    c.setHandler("mnuFileSave", [f] { f->FileSave(); }, [&s] { return s.save; });
    c.setHandler("mnuFileSaveAs", [f] { f->FileSaveAs(); },
                 [&s] { return s.saveAs || s.saveAsMenu; });
    c.setHandler("mnuFileSaveAll", [f] { f->FileSaveAll(); }, doc);
    c.setHandler("mnuFilePrint", [f] { f->Print(true); }, doc);
    c.setHandler("tbDocPrint", [f] { f->Print(false); }, doc);
    c.setHandler("mnuFileDocInfo", [f] { f->DocumentInfo(); }, doc);
    c.setHandler("mnuFileProp", [f] { f->Properties(); }, [&s] { return s.hasFileName; });
    c.setHandler("tbDocDateTime", [f] { f->InsertDateTime(FileCommands::DateAndTime); }, doc);
    c.setHandler("tbDocDate", [f] { f->InsertDateTime(FileCommands::DateOnly); }, doc);
    c.setHandler("tbDocYear", [f] { f->InsertDateTime(FileCommands::YearOnly); }, doc);
    c.setHandler("tbDocTime", [f] { f->InsertDateTime(FileCommands::TimeOnly); }, doc);
    c.setHandler("mnuWindowNew", [f] { f->NewEmpty(); });
    c.setHandler("mnuWindowCloseAll", [f] { f->CloseAll(); }, doc);
    c.setHandler("mnuTWSave", [f] { f->FileSave(); }, doc);
    c.setHandler("mnuTWSaveAs", [f] { f->FileSaveAs(); }, doc);
    const MainMenus &menus = main.menus();
    for (QAction *slot : menus.recentSlots)
        c.setHandler(slot->objectName(), [f, slot] { f->openRecent(slot->data().toString()); });
    connect(menus.file, &QMenu::aboutToShow, this,
            [this] { m_main.commands().refresh(m_main.menus().file); });
    connect(&main.toolbars(), &MainToolbars::dropDownAboutToShow, this, &FileWiring::fillDropDown);
    auto *docs = new DocumentCommands(main, files);
    auto *markup = new MarkupWiring(main);
    new TemplateWiring(main, files);
    // Last: the editing commands take over the Edit menu items the others left or set.
    auto *editing = new EditWiring(main, files);
    new MacroWiring(main, files, *docs, *markup, *editing);
    main.setFileCommands(&files, {[this](const QStringList &f) { openStartDocuments(f); },
                                  [this](const QStringList &f) { filesDropped(f); },
                                  [this] { fillRecentSlots(); },
                                  [docs](const QString &open, const QString &close, bool wrap) {
                                      docs->insert(open, close, wrap);
                                  }});
}

void FileWiring::fillDropDown(const QString &key, QMenu *menu)
{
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
        const bool open = key == QLatin1String("Open");
        connect(a, &QAction::triggered, this, [this, entry, open] {
            if (open)
                m_files.openDropDownChosen(entry);
            else
                m_files.documentDropDownChosen(entry);
        });
    }
}

void FileWiring::openStartDocuments(const QStringList &files)
{
    const QString ini = m_main.appPaths().iniFile();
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

void FileWiring::filesDropped(const QStringList &files)
{
    m_files.filesDropped(files);
}

void FileWiring::fillRecentSlots()
{
    m_files.UpdateRecent(QString());
}
