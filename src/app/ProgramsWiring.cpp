// SPDX-License-Identifier: GPL-3.0-or-later
// External browsers, FTP and graphics programs, the default application, Find File/Folder and
// the clipboard window.
#include "app/ProgramsWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainLayout.h"
#include "app/MainMenus.h"
#include "app/MainContext.h"
#include "base/ErrorText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"
#include "base/Twips.h"
#include "documents/FileCommands.h"
#include "documents/PreviewRules.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "base/mDateien.h"
#include "tools/ExternalProgram.h"
#include "tools/frmClipboard.h"
#include "tools/frmFindFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QUrl>

// Parented to the main window, so it goes with it. Commands are registered under their names, and
// the Programs entries of the menus are wired here. The clipboard window from the last run may be
// reopened.
ProgramsWiring::ProgramsWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    CommandSet::Handlers &c = m_handlers;
    // There are three browser commands, mnuViewExt0 to mnuViewExt2. Each lambda captures i by
    // value, so mnuViewExt1 calls mnuViewExt_Click(1) however the loop ends.
    for (int i = 0; i < 3; ++i)
        c.insert(QStringLiteral("mnuViewExt%1").arg(i), [this, i] { mnuViewExt_Click(i); });
    c.insert("mnuViewFTP", [this] { mnuViewFTP_Click(); });
    c.insert("mnuViewGrafProg", [this] { mnuViewGrafProg_Click(); });
    c.insert("mnuToolsDefApp", [this] { mnuToolsDefApp_Click(); });
    c.insert("mnuToolsFindFile", [this] { mnuToolsFindFile_Click(); });
    c.insert("mnuViewClipboard", [this] { mnuViewClipboard_Click(); });
    const MainMenus &m = main.menus();
    // The commands of the extras menu get their enabled and checked states refreshed each time,
    // just before the menu opens.
    connect(m.extras, &QMenu::aboutToShow, this,
            [&main, &m] { main.commands().refresh(m.extras); });
    // The check mark follows m_clipboard, which is non-null only while a clipboard window of ours
    // is open.
    connect(m.view, &QMenu::aboutToShow, this, [this] {
        m_main.commands().action("mnuViewClipboard")->setChecked(m_clipboard != nullptr);
    });
    // The main window going away takes an open clipboard window with it: it opens again at the
    // next start.
    main.window()->installEventFilter(this);
    // ClipboardShow set at the last close reopens the window. The zero timer runs it once the
    // event loop is going, after construction. The guard skips it if a window has been opened by
    // then.
    if (Setting::flag(main.appPaths().iniFile(), Key::ClipboardShow))
        QTimer::singleShot(0, this, [this] {
            if (!m_clipboard) showClipboard();
        });
}

frmClipboard *ProgramsWiring::clipboardWindow() const { return m_clipboard; }
frmFindFile *ProgramsWiring::findFileWindow() const { return m_findFile; }

// && short-circuits: when whyNotStartable gives a reason, nothing is started. A rule failure and a
// failed start give the same message.
bool ProgramsWiring::startProgram(const ToolLaunch &launch)
{
    const bool started = ToolLaunchRules::whyNotStartable(launch).isEmpty()
                         && QProcess::startDetached(launch.program, launch.arguments);
    if (!started)
        Prompter::instance().message(ExternalProgram::missingProgramMessage(),
                                     Prompter::Critical, Prompter::OkOnly);
    return started;
}

QString ProgramsWiring::writeBrowserCopy()
{
    // With no file commands or no active document there is nothing to copy, and the browser later
    // gets an empty address.
    frmDocument *doc = m_main.fileCommands() ? m_main.fileCommands()->activeDocument() : nullptr;
    if (!doc) return QString();
    // An unsaved document, one without a file name, gets a temporary name. A saved one gets the
    // preview name derived from its file.
    const QString wanted = doc->Filename().isEmpty() ? PreviewCopies::temporaryName()
                                                     : PreviewRules::PreviewFileFor(doc->Filename());
    // A copy only: the document's own file, name and modified flag stay as they are. A copy
    // this run made under that name before is rewritten; any other file there is left alone.
    PreviewCopies &copies = m_main.workspace().previewCopies();
    SafeFile::Error error;
    const QString copy =
        copies.write(wanted, copies.isOurs(wanted) ? wanted : QString(),
                     doc->document().copyBytes(doc->htmText()->textForSaving()), &error);
    // On failure the headline names the wanted path, followed by the error's description and
    // number. An empty result is returned.
    if (copy.isEmpty())
        Prompter::instance().message(
            ErrorText::message(ErrorText::fileHeadline(QStringLiteral("Can't create file"), wanted),
                               error.description, error.number),
            Prompter::Critical, Prompter::OkOnly);
    return copy;
}

void ProgramsWiring::mnuViewExt_Click(int n)
{
    // Setting index n picks the command line of browser n, so n is 0 to 2.
    const QString command =
        Setting::text(m_main.appPaths().iniFile(), Key::BrowserPath, n);
    const QString copy = writeBrowserCopy();
    const QString address =
        copy.isEmpty() ? QString() : QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded);
    startProgram(ExternalProgram::browser(command, address));
}

void ProgramsWiring::mnuViewFTP_Click()
{
    const QString command = Setting::text(m_main.appPaths().iniFile(), Key::FtpProgPath);
    const frmDocument *doc =
        m_main.fileCommands() ? m_main.fileCommands()->activeDocument() : nullptr;
    // The FTP program gets the short file name of the active document, or nothing when there is no
    // document or it has never been saved.
    const QString file =
        doc && !doc->Filename().isEmpty() ? mDateien::GetShortFileName(doc->Filename())
                                          : QString();
    startProgram(ExternalProgram::ftp(command, file));
}

void ProgramsWiring::mnuViewGrafProg_Click()
{
    // The graphics program is started with no file.
    const QString command = Setting::text(m_main.appPaths().iniFile(), Key::GrafikPath);
    startProgram(ExternalProgram::graphics(command));
}

void ProgramsWiring::mnuToolsDefApp_Click()
{
    const frmDocument *doc =
        m_main.fileCommands() ? m_main.fileCommands()->activeDocument() : nullptr;
    // An unsaved document has no file to hand to the shell, so the command does nothing.
    if (!doc || doc->Filename().isEmpty()) return;
    const QString file = doc->Filename();
    // ShellOpen reports whether the shell opened the file through its associated program. The
    // prompt below comes only when it did not.
    if (mDateien::ShellOpen(m_main.window(), file)) return;
    // No program is associated: ask for one ("Open with").
    const std::optional<QString> program = Prompter::instance().text(
        QStringLiteral("Open with"), QStringLiteral("Program to open '") + file
                                         + QStringLiteral("' with:"),
        QString());
    // A cancelled or blank answer ends the command. The chosen program is launched with the file
    // as its argument through the same launcher the browsers use.
    if (!program || program->trimmed().isEmpty()) return;
    startProgram(ExternalProgram::browser(*program, file));
}

void ProgramsWiring::mnuToolsFindFile_Click()
{
    // Only one Find File window exists at a time: a second call brings the open one to the front.
    if (m_findFile) {
        m_findFile->raise();
        m_findFile->activateWindow();
        return;
    }
    const frmDocument *doc =
        m_main.fileCommands() ? m_main.fileCommands()->activeDocument() : nullptr;
    // The search starts in the active document's folder, or in the home folder when there is no
    // saved document.
    const QString folder = doc && !doc->Filename().isEmpty()
                               ? QFileInfo(doc->Filename()).absolutePath()
                               : QDir::homePath();
    m_findFile = new frmFindFile(folder, m_main.window());
    // A found folder is opened by the shell. A found file is loaded as a document; with no file
    // commands the request is dropped.
    connect(m_findFile, &frmFindFile::openRequested, this, [this](const QString &path) {
        if (QFileInfo(path).isDir())
            mDateien::ShellOpen(m_main.window(), path);
        else if (m_main.fileCommands())
            m_main.fileCommands()->LoadNewDoc(path);
    });
    m_findFile->show();
}

void ProgramsWiring::mnuViewClipboard_Click()
{
    // The command toggles. Closing the window emits closed, and clipboardClosed saves its state.
    if (m_clipboard) {
        m_clipboard->close();
        return;
    }
    showClipboard();
}

void ProgramsWiring::showClipboard()
{
    const QString ini = m_main.appPaths().iniFile();
    m_clipboard = new frmClipboard(m_main.window());
    // The position and size are stored in twips (1440 to the inch) and converted with the main
    // window's logical DPI for each axis.
    const double dx = m_main.window()->logicalDpiX(), dy = m_main.window()->logicalDpiY();
    m_clipboard->setGeometry(Twips::toPixels(Setting::number(ini, Key::ClipboardLeft), dx),
                             Twips::toPixels(Setting::number(ini, Key::ClipboardTop), dy),
                             Twips::toPixels(Setting::number(ini, Key::ClipboardWidth), dx),
                             Twips::toPixels(Setting::number(ini, Key::ClipboardHeight), dy));
    // closed leads to clipboardClosed, which stores the geometry and clears m_clipboard.
    connect(m_clipboard, &frmClipboard::closed, this, &ProgramsWiring::clipboardClosed);
    m_clipboard->show();
    // The check mark is set at once rather than waiting for the next opening of the View menu.
    if (QAction *a = m_main.commands().action("mnuViewClipboard")) a->setChecked(true);
}

void ProgramsWiring::clipboardClosed()
{
    // After the pointer is cleared a repeated closed signal finds nothing to save.
    if (!m_clipboard) return;
    const QString ini = m_main.appPaths().iniFile();
    const QRect g = m_clipboard->geometry();
    const double dx = m_main.window()->logicalDpiX(), dy = m_main.window()->logicalDpiY();
    SettingsGroup group(ini);
    // The flag is true only when the window closes inside the main window's close handling. A
    // close by the user stores false, so the window stays shut at the next start.
    group.setFlag(Key::ClipboardShow, m_mainClosing);
    // The geometry is converted back to twips with the same per-axis DPI used on opening, so the
    // window reopens at the same place and size.
    group.setNumber(Key::ClipboardLeft, Twips::fromPixels(g.x(), dx));
    group.setNumber(Key::ClipboardTop, Twips::fromPixels(g.y(), dy));
    group.setNumber(Key::ClipboardWidth, Twips::fromPixels(g.width(), dx));
    group.setNumber(Key::ClipboardHeight, Twips::fromPixels(g.height(), dy));
    // All five values go into the settings file through the one group commit.
    group.commit();
    if (QAction *a = m_main.commands().action("mnuViewClipboard")) a->setChecked(false);
    // With the pointer cleared, the next command or start creates a new window.
    m_clipboard = nullptr;
}

bool ProgramsWiring::eventFilter(QObject *watched, QEvent *event)
{
    // The main window closes every window of ours while it handles its close event: the
    // clipboard window closed then goes with its owner and opens again at the next start. The
    // event is handed on here so the flag covers exactly that handling (a cancelled close
    // leaves it unset).
    if (watched == m_main.window() && event->type() == QEvent::Close && !m_mainClosing) {
        m_mainClosing = true;
        // The resent Close passes this filter again. Because m_mainClosing is now true, the filter
        // lets it through to the window, so its handler runs inside the flagged span.
        QCoreApplication::sendEvent(m_main.window(), event);
        m_mainClosing = false;
        // Returning true consumes the original event, so the window handles the close only once.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
