// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands of the main window: new, open, save, close, print, recent files.
#include "documents/FileCommands.h"

#include "base/AppPaths.h"
#include "base/SafeFile.h"
#include "base/mError.h"
#include "base/ErrorText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/Twips.h"
#include "documents/DocText.h"
#include "documents/CommandViewRole.h"
#include "documents/DocumentInsertion.h"
#include "documents/ProjectRole.h"
#include "documents/StatusBarRole.h"
#include "documents/WindowBarRole.h"
#include "documents/Workspace.h"
#include "documents/FileTypes.h"
#include "documents/RecentFiles.h"
#include "documents/frmDocument.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "templates/TemplateStore.h"
#include "templates/TemplateText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The same file on disk, whatever spelling of the path names it.
bool sameFile(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a path that does not exist, so two missing files never count
    // as the same one. Links and "." or ".." parts resolve to a single name.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Null both for a null document and for one that is not placed in a sub-window.
QMdiSubWindow *FileCommands::subWindowOf(frmDocument *doc)
{
    return doc ? qobject_cast<QMdiSubWindow *>(doc->parentWidget()) : nullptr;
}

void FileCommands::missingFile(const QString &file)
{
    Prompter::instance().message(QStringLiteral("The File '") + file
                                     + QStringLiteral("' doesn't exist."),
                                 Prompter::Critical, Prompter::OkOnly);
}

// The insertion engine gets the host's tag case function and a reference back to these commands,
// and finds the active document through them.
FileCommands::FileCommands(DocumentHost host, QObject *parent)
    : QObject(parent), m_host(std::move(host)),
      m_insertion(std::make_unique<DocumentInsertion>(*this, m_host.tagLcase))
{
}

FileCommands::~FileCommands() = default;

QString FileCommands::iniFile() const { return m_host.paths.iniFile(); }

// --- documents ----------------------------------------------------------------------------

QList<frmDocument *> FileCommands::documents() const
{
    QList<frmDocument *> docs;
    QMdiArea *area = m_host.area;
    if (!area) return docs;
    // The list is in creation order. A window whose document has already unloaded is left out
    // while its sub-window still exists.
    for (QMdiSubWindow *sub : area->subWindowList(QMdiArea::CreationOrder)) {
        auto *doc = qobject_cast<frmDocument *>(sub->widget());
        if (doc && !doc->isUnloaded()) docs << doc;
    }
    return docs;
}

// Null when there is no area, no current window, a window that holds no document, or a document
// that has unloaded.
frmDocument *FileCommands::activeDocument() const
{
    QMdiArea *area = m_host.area;
    QMdiSubWindow *sub = area ? area->currentSubWindow() : nullptr;
    auto *doc = sub ? qobject_cast<frmDocument *>(sub->widget()) : nullptr;
    return doc && !doc->isUnloaded() ? doc : nullptr;
}

// Captions are compared exactly: the full path, or "Unknown " plus a number for an untitled
// document.
frmDocument *FileCommands::findDocument(const QString &caption) const
{
    for (frmDocument *doc : documents())
        if (doc->caption() == caption) return doc;
    return nullptr;
}

// Untitled documents are skipped. The canonical test matches existing files under any spelling,
// and the cleaned absolute path also matches a target that does not exist yet, such as a Save As
// name.
frmDocument *FileCommands::documentShowing(const QString &file) const
{
    const QString clean = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    for (frmDocument *doc : documents()) {
        const QString own = doc->Filename();
        if (own.isEmpty()) continue;
        if (sameFile(own, file) || QDir::cleanPath(QFileInfo(own).absoluteFilePath()) == clean)
            return doc;
    }
    return nullptr;
}

void FileCommands::activateDocument(frmDocument *doc)
{
    QMdiSubWindow *sub = subWindowOf(doc);
    if (!sub) return;
    // A minimised window is restored before it is activated, then given the keyboard.
    if (sub->isMinimized()) sub->showNormal();
    m_host.area->setActiveSubWindow(sub);
    doc->focusView();
}

void FileCommands::watchActivation()
{
    // The connections are made only once, on the first load, and only after an area exists.
    if (m_watching || !m_host.area) return;
    m_watching = true;
    connect(m_host.area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        auto *doc = sub ? qobject_cast<frmDocument *>(sub->widget()) : nullptr;
        if (doc && !doc->isUnloaded()) doc->Form_Activate();
    });
    // A window activated while a long load kept the event loop busy can come up with no
    // widget holding the keyboard: then the active document takes it.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        QWidget *main = m_host.area->window();
        // Only focus changes of the main window itself matter; other windows such as dialogs are
        // ignored.
        if (!window || window != main->windowHandle()) return;
        // The check is deferred so that Qt sets focus first. It acts only when no widget has
        // focus, or when focus sits on the main window or on the area itself.
        QTimer::singleShot(0, this, [this] {
            QWidget *focus = QApplication::focusWidget();
            if (focus && focus != m_host.area->window() && focus != m_host.area) return;
            if (frmDocument *doc = activeDocument()) doc->focusView();
        });
    });
}

// --- creating documents -------------------------------------------------------------------

frmDocument *FileCommands::LoadNewDoc(const QString &fileIn, bool templateFlag, bool emptyFlag,
                                      const QString &ext)
{
    watchActivation();
    Hourglass hourglass;
    QString file = fileIn;
    if (!file.isEmpty()) {
        if (!SafeFile::exists(file)) {
            NormalCursor normal;
            missingFile(file);
            // Every path that opens nothing still goes through finishLoad(nullptr), which
            // refreshes the commands and the window list.
            return finishLoad(nullptr);
        }
        if (QFileInfo(file).suffix().compare(u"pmp", Qt::CaseInsensitive) == 0) {
            // A project file is opened as the project, and finishLoad is skipped.
            m_host.project.LoadProject(file);
            return nullptr;
        }
        // Opening a file that is already shown activates its window instead of making a second
        // one. Template and empty loads use the file only as a source, so they skip this check.
        if (!templateFlag && !emptyFlag) {
            for (frmDocument *doc : documents()) {
                if (sameFile(doc->caption(), file)) {
                    activateDocument(doc);
                    return finishLoad(nullptr);
                }
            }
        }
    }

    // The template is checked before a window is made, so a missing one leaves no window.
    const bool fromTemplate = !emptyFlag && (file.isEmpty() || templateFlag);
    // For example, LoadNewDoc() has an empty file and no empty flag, so it takes the default
    // template. LoadNewDoc(path, true) uses path as the template.
    if (fromTemplate) {
        bool missing = false;
        if (file.isEmpty()) {
            // The user's own copy first, else the shipped one; a name that would leave the
            // folder names no template.
            TemplateStore store = TemplateStore::templates(m_host.paths);
            store.seed();
            const QString name = Setting::text(iniFile(), Key::AllgDefaultDoc);
            file = store.pathOf(name);
            missing = file.isEmpty();
            // The missing name is turned into the path the user's copy would have, only so the
            // message can show it.
            if (missing) file = store.userDir() + name;
        }
        if (missing || !QFileInfo::exists(file)) {
            NormalCursor normal;
            Prompter::instance().message(QStringLiteral("The Default Template '") + file
                                             + QStringLiteral("' doesn't exist."),
                                         Prompter::Critical, Prompter::OkOnly);
            return finishLoad(nullptr);
        }
    }

    // A number is taken on every call that gets this far, even one that loads a file and so gets
    // its path as its caption.
    const QString untitled =
        QStringLiteral("Unknown ") + QString::number(m_host.workspace.takeNewDocNumber());
    frmDocument *doc = createWindow();

    if (emptyFlag) {
        doc->setExtenshion(ext.isEmpty() ? QStringLiteral("htm") : ext);
        doc->setNewText(QString());
        doc->setSave(false);
        doc->setCaption(untitled);
    } else if (!fromTemplate) {
        const QString clean = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
        // The type first: changing the colouring of a loaded text would style all of it.
        doc->setExtenshion(ext.isEmpty() ? QFileInfo(clean).suffix() : ext);
        Document::Error error;
        if (!doc->LoadFile(clean, &error)) {
            // The window made for the file is closed without a question before the error is shown.
            doc->closeWithoutQuestion();
            NormalCursor normal;
            Prompter::instance().message(
                ErrorText::message(
                    ErrorText::fileHeadline(QStringLiteral("Can't open file"), clean),
                    error.description),
                Prompter::Critical, Prompter::OkOnly);
            return finishLoad(nullptr);
        }
        // The cleaned absolute path becomes both filename and caption, so findDocument, the window
        // bar and the project all compare the same spelling.
        file = clean;
        doc->setFilename(file);
        doc->setCaption(file);
        doc->setSave(false);
        UpdateRecent(file);
    } else {
        TemplateText parsed;
        // A read failure is thrown as PmError 53 inside runSteps. Any outcome other than Completed
        // closes the window.
        const auto outcome = mError::runSteps(QStringLiteral("frmMain"),
                                              QStringLiteral("LoadNewDoc"), {[&] {
            QByteArray bytes;
            SafeFile::Error error;
            if (!SafeFile::read(file, &bytes, &error))
                throw mError::PmError(53, error.description);
            Document::Encoding encoding;
            parsed = TemplateText::parse(Document::decode(bytes, &encoding));
        }});
        if (outcome != mError::Outcome::Completed) {
            doc->closeWithoutQuestion();
            return finishLoad(nullptr);
        }
        doc->setExtenshion(ext.isEmpty() ? QFileInfo(file).suffix() : ext);
        doc->setNewText(parsed.text);
        // The caret goes to the line and column that parsing the template reported.
        doc->htmText()->SetSel({parsed.line, parsed.column, parsed.line, parsed.column}, true);
        doc->setSave(false);
        doc->setCaption(untitled);
    }

    doc->RefreshDisp();
    m_host.windowBar.windowBarAdd(doc->caption());
    // Only captions that are not yet members are offered to the project.
    if (!m_host.workspace.IsInProject(doc->caption()))
        joinProject(doc);
    return finishLoad(doc);
}

void FileCommands::joinProject(frmDocument *doc)
{
    const ProjectModel &project = m_host.workspace.project();
    const QString name = project.name();
    const QString file = doc->Filename();
    if (!name.isEmpty() && !file.isEmpty()) {
        // A file from outside the site would be a stranger among its pages: ask first.
        const QString root = project.rootDir();
        // The trailing "/" keeps a sibling folder out. For example, root "/www/site" gives base
        // "/www/site/", and "/www/site2/a.htm" does not start with it.
        const QString base = QDir::cleanPath(root) + u'/';
        if (!root.isEmpty() && !QDir::cleanPath(file).startsWith(base)) {
            const auto answer = Prompter::instance().message(
                QStringLiteral("The file '%1' lies outside the project's root folder '%2'.\n"
                               "Add it to the project anyway?").arg(file, root),
                Prompter::Question, Prompter::YesNo);
            if (answer != Prompter::Yes)
                return;
        }
    }
    // This is reached too with no open project or an untitled document. The status message appears
    // only for a named file while a project is open.
    m_host.workspace.AddProjFile(doc->caption());
    if (!name.isEmpty() && !file.isEmpty())
        m_host.statusBar.setStatusPanel(QStringLiteral("Browser"),
                                        QStringLiteral("Added to the project: ") + file);
}

frmDocument *FileCommands::createWindow()
{
    auto *doc = new frmDocument(*this);
    QMdiSubWindow *sub = m_host.area->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The DPI is never below 1 when twips are converted to pixels.
    const double dpi = qMax(1, sub->logicalDpiX());
    const QString ini = iniFile();
    auto px = [&](const SettingKey &key) {
        return Twips::toPixels(Setting::number(ini, key), dpi);
    };
    // A width of at least 120 and a height of at least 90 pixels keep a window usable when its
    // stored size is zero or tiny.
    sub->setGeometry(px(Key::WindowsDocLeft), px(Key::WindowsDocTop),
                     qMax(120, px(Key::WindowsDocWidth)), qMax(90, px(Key::WindowsDocHeight)));
    // A stored window state of 2 opens the document maximised.
    if (Setting::number(ini, Key::WindowsDocWinState) == 2) sub->showMaximized();
    else sub->show();
    m_host.area->setActiveSubWindow(sub);
    return doc;
}

frmDocument *FileCommands::finishLoad(frmDocument *doc)
{
    // The journal attaches its keeper on this signal.
    if (doc)
        emit documentOpened(doc);
    UpdateItems();
    m_host.windowBar.ListWindows();
    // A new or opened document takes the keyboard, so typing goes into it at once.
    if (doc) doc->focusView();
    return doc;
}

void FileCommands::NewDefault() { LoadNewDoc(); }
void FileCommands::NewEmpty() { LoadNewDoc(QString(), false, true); }
void FileCommands::NewText() { LoadNewDoc(QString(), false, true, QStringLiteral("txt")); }

void FileCommands::NewFromWizard(const QString &text, const QString &fileName)
{
    NewWithText(text, TextEncoding::Utf8, fileName);
}

frmDocument *FileCommands::NewWithText(const QString &text, Document::Encoding encoding,
                                       const QString &fileName)
{
    // The document starts empty as "htm" and then gets the text. setSave(true) marks it modified
    // until a save succeeds.
    frmDocument *doc = LoadNewDoc(QString(), false, true, QStringLiteral("htm"));
    if (!doc) return nullptr;
    doc->document().setEncoding(encoding);
    doc->setNewText(text);
    doc->setMode(FileTypes::ModeHTML);
    doc->setSave(true);
    if (fileName.isEmpty()) return doc;
    // When a name is given, the existing file is backed up and then saved over. If the save fails,
    // the window stays untitled and modified.
    BackupFile(fileName);
    doc->setReadOnly(false);
    if (!doc->SaveFile(fileName, false)) return doc;
    rename(doc, fileName);
    UpdateRecent(fileName);
    return doc;
}

void FileCommands::rename(frmDocument *doc, const QString &name)
{
    // The old caption is kept first, because the window bar and the project find the document by
    // its old caption.
    const QString old = doc->caption();
    doc->setFilename(name);
    doc->setCaption(name);
    m_host.windowBar.windowBarRename(old, name);
    m_host.workspace.RemoveProjFile(old);
    m_host.workspace.AddProjFile(name);
    m_host.windowBar.ListWindows();
}

// --- open, reload, close ------------------------------------------------------------------

void FileCommands::FileOpen()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open File");
    request.filter = FileTypes::DialogFilter();
    request.multiSelect = true;
    request.readOnlyBox = true;
    // The dialog starts at the newest recent file. FilterIndexFor is 1-based and the dialog's
    // index is 0-based, hence the minus one.
    const QString last = RecentFiles::Read(iniFile()).value(0);
    if (!last.isEmpty() && QFileInfo(last).isFile()) {
        request.directory = QFileInfo(last).absolutePath();
        request.fileName = last;
        request.filterIndex = FileTypes::FilterIndexFor(QFileInfo(last).suffix()) - 1;
    } else {
        // Pages, not projects: a new user's first look should show the files to edit.
        request.filterIndex = FileTypes::HtmlEntry - 1;
    }
    const QStringList chosen = Prompter::instance().openFiles(request);
    // Chosen files whose ".suffix" appears in this list, compared without case, join the project
    // and are not opened. For example, a list containing ".jpg" matches "a.JPG".
    const QString graphExt = Setting::text(iniFile(), Key::AllgGraphExt);
    for (const QString &file : chosen) {
        const QString suffix = QFileInfo(file).suffix();
        if (!suffix.isEmpty()
            && graphExt.contains(u'.' + suffix, Qt::CaseInsensitive)) {
            m_host.workspace.AddProjFile(file);
            continue;
        }
        // The box applies to the window that shows the file, new or already open.
        frmDocument *doc = LoadNewDoc(file);
        // LoadNewDoc returns null for a file that is already open, after it has activated that
        // window. The active window is used only if it really shows this file.
        if (!doc && (doc = activeDocument())) {
            if (QFileInfo(doc->Filename()).canonicalFilePath()
                != QFileInfo(file).canonicalFilePath())
                doc = nullptr;
        }
        // A file that failed to open stays out of the recent list; a project counts once
        // it is the open one.
        if (!doc) {
            const QString project = m_host.workspace.project().name();
            // A project file makes LoadNewDoc return null. It still enters the recent list once it
            // is the open project.
            if (!project.isEmpty() && QFileInfo(project) == QFileInfo(file))
                UpdateRecent(file);
            continue;
        }
        doc->setReadOnly(request.readOnly);
        UpdateRecent(file);
    }
}

void FileCommands::Reload()
{
    frmDocument *doc = activeDocument();
    if (!doc || doc->Filename().isEmpty()) return;
    const auto answer = Prompter::instance().message(
        QStringLiteral("If you reload the Document made modifications will go lost.") + kCrLf
            + QStringLiteral("Would you like to load the File again?"),
        Prompter::Exclamation, Prompter::YesNo);
    if (answer != Prompter::Yes) return;
    const QString file = doc->Filename();
    // Marking the window unmodified lets it close without a question. The file is then opened
    // afresh from disk.
    doc->setSave(false);
    doc->closeWithoutQuestion();
    LoadNewDoc(file);
}

void FileCommands::Close()
{
    // Closing through the sub-window runs the document's own close handling, including its
    // question about saving.
    if (QMdiSubWindow *sub = subWindowOf(activeDocument())) sub->close();
}

bool FileCommands::askOnceForModified(const QList<frmDocument *> &docs)
{
    QList<QPointer<frmDocument>> modified;
    QString list;
    for (frmDocument *doc : docs) {
        if (doc && doc->Save()) {
            modified.append(doc);
            list += QStringLiteral("\n    ") + doc->caption();
        }
    }
    // With fewer than two modified windows there is no shared question, and each window asks for
    // itself when it closes.
    if (modified.size() < 2) return true;
    const auto answer = Prompter::instance().message(
        QStringLiteral("%1 documents have been modified:%2\n\nSave the changes?")
            .arg(modified.size()).arg(list),
        Prompter::Question, Prompter::SaveAllDiscardAllCancel);
    if (answer == Prompter::Cancel) return false;
    // QPointer skips a window that is gone by the time its turn comes.
    for (const QPointer<frmDocument> &doc : std::as_const(modified)) {
        if (!doc) continue;
        if (answer == Prompter::Yes) {
            // A save that fails or is cancelled keeps every window: nothing is lost.
            if (!saveDocument(doc) || doc->Save()) return false;
        } else {
            // A discarded window leaves the project and is marked unmodified, so closing it asks
            // nothing.
            m_host.workspace.RemoveProjFile(doc->caption());
            doc->setSave(false);
        }
    }
    return true;
}

bool FileCommands::CloseAll()
{
    if (!askOnceForModified(documents())) return false;
    bool all = true;
    // The list is read again after the question, and a sub-window that refuses to close makes the
    // result false.
    for (frmDocument *doc : documents()) {
        QMdiSubWindow *sub = subWindowOf(doc);
        if (sub && !sub->close()) all = false;
    }
    return all;
}

// --- saving -------------------------------------------------------------------------------

bool FileCommands::saveDocument(frmDocument *doc)
{
    if (!doc) return false;
    // An untitled document is activated first, so the user sees which window the Save As dialog is
    // for.
    if (doc->Filename().isEmpty()) {
        activateDocument(doc);
        return saveDocumentAs(doc);
    }
    // A read-only document gets no backup before the save.
    if (!doc->ReadOnly()) BackupFile(doc->Filename());
    return doc->SaveFile(doc->Filename(), false);
}

void FileCommands::FileSave()
{
    if (frmDocument *doc = activeDocument()) saveDocument(doc);
    // Saving the document also saves the open project, if there is one.
    if (!m_host.workspace.project().name().isEmpty()) m_host.project.SaveProject(QString());
    UpdateItems();
}

bool FileCommands::FileSaveAs() { return saveDocumentAs(activeDocument()); }

bool FileCommands::saveDocumentAs(frmDocument *doc)
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save as");
    if (doc) {
        request.filter = FileTypes::DialogFilter();
        request.filterIndex = FileTypes::FilterIndexFor(doc->Extenshion()) - 1;
        if (!doc->Filename().isEmpty()) request.fileName = doc->Filename();
    } else {
        request.filter = FileTypes::ProjectFilter();
        request.filterIndex = 0;
    }
    QString name = Prompter::instance().saveFile(request);
    if (name.isEmpty()) return false;
    // The dialog leaves the chosen type in filterIndex, and the file-type entries count from 1.
    const int entry = request.filterIndex + 1;
    // A name without an extension takes the one of the chosen file type.
    if (QFileInfo(name).suffix().isEmpty())
        name += u'.' + FileTypes::ExtensionForEntry(entry);

    // Choosing the project type, or having no document, saves the project under the chosen name.
    if (entry == FileTypes::ProjectEntry || !doc) {
        m_host.project.SaveProject(name);
        UpdateItems();
        UpdateRecent(name);
        return true;
    }
    // Another window that already shows the target refuses the save. The document's own name is
    // allowed.
    if (frmDocument *other = documentShowing(name); other && other != doc) {
        Prompter::instance().message(
            QStringLiteral("A file with this name is already opened.") + kCrLf
                + QStringLiteral("If you want to overwrite it, please close it before and try "
                                 "it again.") + kCrLf + kCrLf
                + QStringLiteral("Sadly it's not allowed to have two or more files opened with "
                                 "the same name.") + kCrLf
                + QStringLiteral("You can't do this in the Windows Explorer either ;-)!"),
            Prompter::Critical, Prompter::OkOnly);
        return false;
    }
    BackupFile(name);
    bool saved = false;
    {
        Hourglass hourglass;
        // Cleared first, or writing a read-only document would lead back here.
        const bool wasReadOnly = doc->ReadOnly();
        doc->setReadOnly(false);
        // As a text file the markup goes first; either way the written text is the saved one.
        if (entry == FileTypes::TextfilesEntry) {
            EditControl *edit = doc->htmText();
            edit->setText(mHTML::StripHTML(edit->Text()));
        }
        saved = doc->SaveFile(name, false);
        // On failure the document gets back its read-only state.
        if (!saved) doc->setReadOnly(wasReadOnly);
    }
    if (!saved) return false;
    rename(doc, name);
    UpdateRecent(name);
    UpdateItems();
    return true;
}

void FileCommands::FileSaveAll()
{
    for (frmDocument *doc : documents()) saveDocument(doc);
    if (!m_host.workspace.project().name().isEmpty()) m_host.project.SaveProject(QString());
    // The Mod panel shows the active document's state after all the saves, whichever of them
    // failed.
    if (frmDocument *doc = activeDocument())
        m_host.statusBar.setStatusPanel(QStringLiteral("Mod"),
                                        doc->Save() ? QStringLiteral("Modified")
                                                    : QStringLiteral("Not modified"));
    UpdateItems();
}

bool FileCommands::BackupFile(const QString &name)
{
    const SafeFile::Info info = SafeFile::info(name);
    // Returns true with nothing to do when backups are switched off or the name is not a regular
    // file.
    if (!Setting::flag(iniFile(), Key::AllgBackup) || !info.isFile) return true;
    // A copy, not a rename: the file itself stays in place until the save replaces it, so a
    // failed save still leaves it, and the save keeps its owner and mode.
    SafeFile::Error error;
    const bool ok = SafeFile::copy(name, DocText::BackupName(name), &error);
    // A failed copy is only logged, and saveDocument and saveDocumentAs go on to save whatever it
    // returns.
    if (!ok) qWarning("pennimore: no backup of %s: %s", qUtf8Printable(name),
                      qUtf8Printable(error.description));
    return ok;
}
