// SPDX-License-Identifier: GPL-3.0-or-later
// File commands around the documents: printing, properties, recent files, drop-down menus,
// dropped files, date and time, and the command states.
#include "documents/FileCommands.h"

#include "base/AppPaths.h"
#include "base/SafeFile.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/DocText.h"
#include "documents/CommandViewRole.h"
#include "documents/DocumentInsertion.h"
#include "documents/Workspace.h"
#include "documents/RecentFiles.h"
#include "base/SafeFile.h"
#include "documents/frmDocument.h"
#include "documents/frmFileInfo.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/PreviewBrowser.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "documents/frmFileInfo.h"
#include "base/mDateien.h"

#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QEventLoop>
#include <QPrintPreviewDialog>

// --- print and properties -----------------------------------------------------------------

namespace {

// What heads each printed page of the source: the file's path, or the new document's caption.
QString printTitle(frmDocument *doc)
{
    return doc->Filename().isEmpty() ? doc->caption() : doc->Filename();
}

} // namespace

bool FileCommands::printTo(QPrinter *printer)
{
    frmDocument *doc = activeDocument();
    if (!doc) return false;
    // With the preview shown, the browser prints the rendered page and true is returned at once;
    // the browser's own result comes later.
    if (doc->isPreviewShown()) {
        doc->webDoc()->print(printer);
        return true;
    }
    return doc->htmText()->PrintContents(printer, false, printTitle(doc));
}

void FileCommands::PrintPreview()
{
    frmDocument *doc = activeDocument();
    if (!doc) return;
    NormalCursor normal;
    if (doc->isPreviewShown()) {
        PreviewBrowser *browser = doc->webDoc();
        // The printer is declared before the dialog, so it outlives the dialog that paints on it.
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog dialog(&printer, Prompter::parentWindow());
        dialog.setWindowTitle(QStringLiteral("Print Preview"));
        // The dialog wants the pages painted before it goes on; the browser paints them
        // when it has laid them out.
        connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [browser](QPrinter *p) {
            // The handler must not return before the pages are painted, so a local loop waits for
            // PrintFinished. done covers a browser that emits the signal inside paintPages itself;
            // without it, exec would wait for a signal that has already passed.
            QEventLoop loop;
            bool done = false;
            // With the loop as the context object, the connection also ends when the loop is
            // destroyed at the end of the handler.
            const auto c = QObject::connect(browser, &PreviewBrowser::PrintFinished, &loop,
                                            [&](bool) { done = true; loop.quit(); });
            browser->paintPages(p);
            if (!done) loop.exec();
            QObject::disconnect(c);
        });
        dialog.exec();
        return;
    }
    EditControl *edit = doc->htmText();
    // The unique_ptr owns the printer and is declared before the dialog, so the printer outlives
    // it.
    std::unique_ptr<QPrinter> printer = edit->makeSourcePrinter(printTitle(doc));
    QPrintPreviewDialog dialog(printer.get(), Prompter::parentWindow());
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    // Each repaint the preview asks for prints the source again onto the printer it passes in.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [edit](QPrinter *p) { edit->printOn(p); });
    dialog.exec();
}

void FileCommands::Print(bool withDialog)
{
    frmDocument *doc = activeDocument();
    if (!doc) return;
    if (doc->isPreviewShown()) {
        const int option = withDialog ? PreviewBrowser::PromptUser
                                      : PreviewBrowser::DontPromptUser;
        doc->webDoc()->ExecWB(PreviewBrowser::CmdPrint, option);
        return;
    }
    std::unique_ptr<QPrinter> printer = doc->htmText()->makeSourcePrinter(printTitle(doc));
    if (withDialog) {
        NormalCursor normal;
        QPrintDialog dialog(printer.get(), Prompter::parentWindow());
        // A cancelled dialog prints nothing; the printer is freed by its unique_ptr.
        if (dialog.exec() != QDialog::Accepted) return;
    }
    doc->htmText()->printOn(printer.get());
}

void FileCommands::Properties()
{
    frmDocument *doc = activeDocument();
    // An untitled document has no file to show properties for.
    if (!doc || doc->Filename().isEmpty()) return;
    mDateien::FileProperties(Prompter::parentWindow(), doc->Filename());
}

void FileCommands::DocumentInfo()
{
    if (frmDocument *doc = activeDocument())
        frmFileInfo::Show(*doc, iniFile(), Prompter::parentWindow());
}

// --- recent files and drop-downs ----------------------------------------------------------

void FileCommands::UpdateRecent(const QString &name)
{
    RecentFiles::Update(iniFile(), name);
    // After the list is stored, it is read back and handed to the host for the recent slots. The
    // removal commands call this only to redraw those slots.
    m_host.commandView.showRecentFiles(RecentFiles::Read(iniFile()));
}

void FileCommands::openRecent(const QString &path)
{
    // A path that no longer exists goes to missingFile instead of being opened.
    if (SafeFile::exists(path)) LoadNewDoc(path);
    else missingFile(path);
}

QList<FileCommands::MenuEntry> FileCommands::openDropDown() const
{
    const RecentFiles::DropDownOrder order = RecentFiles::OrderForDropDown(
        RecentFiles::Read(iniFile()));
    QList<MenuEntry> menu;
    for (int i = 0; i < order.paths.size(); ++i) {
        // A separator goes between the project's files and the rest, only when both groups exist.
        // With projectCount 2 and five paths: o1, o2, separator, o3, o4, o5. When projectCount
        // equals the count, i never reaches it.
        if (i == order.projectCount && order.projectCount > 0)
            menu << MenuEntry{{}, {}, {}, true, true};
        // Keys count from 1 in drop-down order. The text is the path shortened to 30, and data
        // keeps the full path that openDropDownChosen opens.
        menu << MenuEntry{QStringLiteral("o%1").arg(i + 1),
                          mDateien::ShortFileName(order.paths[i], 30), order.paths[i], true,
                          false};
    }
    // Both removal entries are disabled when the list is empty.
    const bool any = !order.paths.isEmpty();
    menu << MenuEntry{{}, {}, {}, true, true};
    menu << MenuEntry{QStringLiteral("delne"), QStringLiteral("Remove not existing"), {}, any,
                      false};
    menu << MenuEntry{QStringLiteral("delrec"), QStringLiteral("Remove all"), {}, any, false};
    return menu;
}

void FileCommands::openDropDownChosen(const MenuEntry &entry)
{
    // Separators have an empty key and empty data, so choosing one does nothing.
    if (entry.key == u"delne") RemoveNotExisting();
    else if (entry.key == u"delrec") RemoveAllRecent();
    else if (!entry.data.isEmpty()) openRecent(entry.data);
}

void FileCommands::RemoveNotExisting()
{
    RecentFiles::RemoveNotExisting(iniFile());
    UpdateRecent(QString());
}

void FileCommands::RemoveAllRecent()
{
    RecentFiles::RemoveAll(iniFile());
    UpdateRecent(QString());
}

QList<FileCommands::MenuEntry> FileCommands::documentDropDown(QChar letter) const
{
    QList<MenuEntry> menu;
    int n = 0;
    for (frmDocument *doc : documents())
        menu << MenuEntry{letter + QString::number(++n), doc->caption(), doc->caption(), true,
                          false};
    return menu;
}

void FileCommands::documentDropDownChosen(const MenuEntry &entry)
{
    frmDocument *doc = findDocument(entry.data);
    // A window closed since the menu was built is no longer found, and then nothing happens.
    if (!doc || entry.key.isEmpty()) return;
    switch (entry.key.at(0).unicode()) {
    case u's':
        saveDocument(doc);
        break;
    case u'a':
        // The chosen document is made active before its Save As runs.
        activateDocument(doc);
        saveDocumentAs(doc);
        break;
    case u'c':
        if (QMdiSubWindow *sub = subWindowOf(doc)) sub->close();
        break;
    default:
        break;
    }
    // States are refreshed after any entry, because saving or closing changes them.
    UpdateItems();
}

// --- drops, date and time, states ---------------------------------------------------------

void FileCommands::filesDropped(const QStringList &files)
{
    // Each file is loaded on its own; LoadNewDoc activates files already open and refuses project
    // files.
    for (const QString &file : files) LoadNewDoc(file);
}

QString FileCommands::dateTimeText(DateTimeKind kind, const QDateTime &moment) const
{
    // Both formats are read on each call, so changed settings apply at once.
    const QString date = Setting::text(iniFile(), Key::AllgDateFormat);
    const QString time = Setting::text(iniFile(), Key::AllgTimeFormat);
    switch (kind) {
    case DateOnly: return DocText::FormatDateTime(date, moment);
    case YearOnly: return DocText::FormatDateTime(QStringLiteral("yyyy"), moment);
    case TimeOnly: return DocText::FormatDateTime(time, moment);
    case DateAndTime: break;
    }
    // For DateAndTime, the date and the time are joined by one space.
    return DocText::FormatDateTime(date, moment) + u' ' + DocText::FormatDateTime(time, moment);
}

void FileCommands::InsertDateTime(DateTimeKind kind)
{
    // The insertion works on the active document, so nothing is inserted without one.
    if (!activeDocument()) return;
    m_insertion->EinfuegenOne(dateTimeText(kind, QDateTime::currentDateTime()));
}

bool FileCommands::EnableCRLF() const { return newLineEnds() == LineEnds::Kind::CRLF; }

LineEnds::Kind FileCommands::newLineEnds() const
{
    const ProjectModel &project = m_host.workspace.project();
    // An open project is one with a non-empty name. lineDel 0 gives CR LF and any other value
    // gives LF, so a project never selects CR.
    if (!project.name().isEmpty())
        return project.lineDel() == 0 ? LineEnds::Kind::CRLF : LineEnds::Kind::LF;
    // Spaces are removed and the text is uppercased, so "cr lf" and "CR LF" both match "CRLF"; any
    // other value gives LF.
    const QString chosen = Setting::text(m_host.paths.iniFile(), Key::EditorNewLineEnding)
                               .remove(u' ').toUpper();
    if (chosen == u"CRLF") return LineEnds::Kind::CRLF;
    if (chosen == u"CR") return LineEnds::Kind::CR;
    return LineEnds::Kind::LF;
}

CommandStates FileCommands::commandStates() const
{
    CommandStates s;
    frmDocument *doc = activeDocument();
    // This counts any document window, not just the active one.
    s.documentOpen = !documents().isEmpty();
    const bool project = !m_host.workspace.project().name().isEmpty();
    // With a project open, Save and Save As stay enabled even when no document is open.
    s.save = s.documentOpen || project;
    s.saveAs = s.save;
    s.saveAsMenu = s.documentOpen || m_host.workspace.HasProjectFiles();
    // Without an active window, the per-document fields keep their CommandStates defaults.
    if (doc) {
        s.hasFileName = !doc->Filename().isEmpty();
        s.readOnly = doc->ReadOnly();
        s.modified = doc->Save();
    }
    return s;
}

void FileCommands::UpdateItems() { m_host.commandView.applyCommandStates(commandStates()); }
