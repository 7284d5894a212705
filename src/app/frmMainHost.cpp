// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the roles the documents see: status panels, command states, window bar,
// browser toolbar and the project file.
#include "app/frmMain.h"

#include "base/SettingKeys.h"
#include "base/Setting.h"
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainContext.h"
#include "app/EditWiring.h"
#include "app/ExtrasWiring.h"
#include "app/OutputPane.h"
#include "documents/frmDocument.h"
#include "app/ExplorerWiring.h"
#include "app/MainMenus.h"
#include "app/MainToolbars.h"
#include "base/SafeFile.h"
#include "app/WindowBar.h"
#include "base/mError.h"
#include "documents/FileCommands.h"
#include "platform/Prompter.h"
#include "base/mDateien.h"
#include "widgets/LockKeys.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>

#include <climits>
#include <memory>

// The insertion is done by the main context. This method and the next only forward to it.
void frmMain::Einfuegen(const QString &open, const QString &close)
{
    m_context->Einfuegen(open, close);
}

void frmMain::EinfuegenOne(const QString &text)
{
    m_context->EinfuegenOne(text);
}

void frmMain::setStatusPanel(const QString &key, const QString &text)
{
    m_context->setStatusPanel(key, text);
}

// R shows READ only for a read-only document. Mod stays empty with no document open, and otherwise
// shows Modified or Not modified. refreshAll then re-evaluates the enabling of every command
// against the new states.
void frmMain::applyCommandStates(const CommandStates &states)
{
    m_status->setText("R", states.readOnly ? QStringLiteral("READ") : QString());
    m_status->setText("Mod", !states.documentOpen ? QString()
                             : states.modified    ? QStringLiteral("Modified")
                                                  : QStringLiteral("Not modified"));
    m_commands->refreshAll();
}

void frmMain::showRecentFiles(const QStringList &entries)
{
    // The first entries go into the command slots (macros and keys reach those); the others
    // follow as plain items, made afresh each time the list changes.
    static const char *const kExtra = "pmRecentExtra";
    // Extra items from the previous call carry the kExtra property and are deleted first, so
    // repeated calls never pile up duplicates. The fixed slots lack the property and survive.
    for (QAction *a : m_menus->file->actions())
        if (a->property(kExtra).toBool())
            delete a;
    // Empty entries are dropped so that a gap takes no slot and the numbering stays continuous.
    const QStringList paths = [&entries] {
        QStringList kept;
        for (const QString &p : entries)
            if (!p.isEmpty())
                kept.append(p);
        return kept;
    }();
    // "&1 name" … "&9 name": a digit reaches each of the first nine from the keyboard.
    const auto caption = [](int i, const QString &path) {
        QString name = mDateien::ShortFileName(path, 30);
        // Doubling & keeps a path like "a&b.htm" literal instead of turning b into a mnemonic.
        name.replace(u'&', QStringLiteral("&&"));
        // Only i 0 to 8 get a number: i=0 gives "&1 name" and i=8 gives "&9 name", while i=9 shows
        // the bare name.
        return i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(name) : name;
    };
    const qsizetype slotCount = m_menus->recentSlots.size();
    for (qsizetype i = 0; i < slotCount; ++i) {
        QAction *slot = m_menus->recentSlots.at(i);
        // value(i) yields an empty string past the list's end, which hides the slot and clears its
        // text. For example, with 3 paths and 4 slots, slot 3 is hidden.
        const QString path = paths.value(i);
        slot->setVisible(!path.isEmpty());
        slot->setData(path);
        slot->setText(path.isEmpty() ? QString() : caption(int(i), path));
    }
    // Paths beyond the slot count become new actions owned by the File menu, placed before
    // recentSeparator. Each captures its own copy of the path and does nothing while m_files is
    // null.
    for (qsizetype i = slotCount; i < paths.size(); ++i) {
        auto *item = new QAction(caption(int(i), paths.at(i)), m_menus->file);
        item->setProperty(kExtra, true);
        item->setData(paths.at(i));
        item->setToolTip(paths.at(i));
        const QString path = paths.at(i);
        connect(item, &QAction::triggered, this, [this, path] {
            if (m_files)
                m_files->openRecent(path);
        });
        m_menus->file->insertAction(m_menus->recentSeparator, item);
    }
    // The separator shows only while at least one recent path exists.
    m_menus->recentSeparator->setVisible(!paths.isEmpty());
}

void frmMain::runCommand(const QString &name)
{
    // An unknown command name is silently ignored.
    QAction *a = m_commands->action(name);
    if (!a)
        return;
    // The enabling is re-evaluated right before the call, so a command disabled in the current
    // state never runs, even if the action still showed an older state.
    m_commands->refreshAction(a);
    if (a->isEnabled())
        a->trigger();
}

void frmMain::popupDocumentMenu(const QPoint &globalPos)
{
    // The menu's actions are refreshed first so that their enabled states match the moment of the
    // popup.
    m_commands->refresh(m_menus->documentMenu);
    m_menus->documentMenu->popup(globalPos);
}

void frmMain::windowBarAdd(const QString &caption)
{
    m_windowBar->add(caption);
}

void frmMain::windowBarRename(const QString &oldCaption, const QString &newCaption)
{
    m_windowBar->rename(oldCaption, newCaption);
}

void frmMain::windowBarSelect(const QString &caption)
{
    m_windowBar->select(caption);
}

void frmMain::windowBarRemove(const QString &caption)
{
    m_windowBar->remove(caption);
}

int frmMain::toolbarTabIndex() const
{
    // The result is 1-based: the first tab gives 1, and a tab widget with no current tab (-1)
    // gives 0.
    return m_toolbars->tabToolbar->currentIndex() + 1;
}

int frmMain::toolbarTabCount() const
{
    return m_toolbars->tabToolbar->count();
}

void frmMain::selectToolbarTab(int index)
{
    // Valid indices are 1 to count, converted to the 0-based tab index. Anything outside that
    // range is ignored.
    if (index >= 1 && index <= toolbarTabCount())
        m_toolbars->selectTab(index - 1);
}

void frmMain::selectBrowserToolbarTab()
{
    // The Browser tab is found by its key, not by a fixed position. Without such a tab nothing
    // happens.
    const int i = static_cast<int>(m_toolbars->tabKeys().indexOf(QStringLiteral("Browser")));
    if (i >= 0)
        m_toolbars->selectTab(i);
}

void frmMain::addressBoxAdd(const QString &path)
{
    QComboBox *box = m_toolbars->cboAddress;
    // An existing equal entry is removed before the insertion, so each path appears once, newest
    // first. For example, [a, b, c] plus b gives [b, a, c].
    const int old = box->findText(path);
    if (old >= 0)
        box->removeItem(old);
    box->insertItem(0, path);
    box->setCurrentIndex(0);
}

void frmMain::setAddressText(const QString &text)
{
    m_toolbars->cboAddress->setEditText(text);
}

void frmMain::setOfflineCheck(bool offline)
{
    m_toolbars->chkOffline->setChecked(offline);
}

void frmMain::setBrowserNavigation(bool canGoBack, bool canGoForward)
{
    // currentStates reads these two flags. Only the two browser buttons are then refreshed, not
    // every command.
    m_browserBack = canGoBack;
    m_browserForward = canGoForward;
    m_commands->refreshAction(m_commands->action("tbBrowserBack"));
    m_commands->refreshAction(m_commands->action("tbBrowserForward"));
}

void frmMain::showHelpContext(int context)
{
    m_context->showHelpContext(context);
}

// --- The project file ----------------------------------------------------------------------

void frmMain::ClearProject()
{
    // Each close runs with its errors ignored, so one failing window does not stop the others. The
    // project is cleared even if a window stays open.
    for (QMdiSubWindow *w : documentWindows())
        mError::runIgnoring({[&] { w->close(); }});
    project().clear();
    if (m_explorer)
        m_explorer->projectCleared();
}

bool frmMain::askSaveProject()
{
    // Nothing is asked when the project is unnamed or already saved.
    if (project().name().isEmpty() || project().saved())
        return true;
    const auto answer = Prompter::instance().message(
        "The File '" + project().name() + "' is modified, would you like to save it?",
        Prompter::Question, Prompter::YesNoCancel);
    if (answer == Prompter::Cancel)
        return false;
    // An error while saving is ignored and the result is still true. No also returns true, without
    // saving.
    if (answer == Prompter::Yes)
        mError::runIgnoring({[&] { SaveProject(project().name()); }});
    return true;
}

void frmMain::LoadProject(const QString &file)
{
    // Cancel on the save question leaves everything as it was.
    if (!askSaveProject())
        return;
    // The file is read whole before anything changes: a file that cannot be used leaves the
    // open project, its name and its members as they were.
    const QString name = mDateien::GetLongFilename(file).isEmpty()
        ? file : mDateien::GetLongFilename(file);
    SafeFile::Error error;
    const auto contents = ProjectFile::load(name, &error);
    if (!contents) {
        Prompter::instance().message(
            QStringLiteral("This Fileformat is not supported.\nCan't load this File"),
            Prompter::Critical, Prompter::OkOnly);
        return;
    }
    // The old project is cleared only after the new file has been read successfully.
    ClearProject();
    if (m_files)
        m_files->UpdateRecent(name);
    // A progress bar over the "Pos" panel while the members are checked.
    std::unique_ptr<QProgressBar> bar;
    // The bar is a child of the Pos label and covers it. Without that label, progress runs without
    // a bar. The unique_ptr deletes the bar at reset.
    if (QLabel *pos = m_status->label(m_status->indexOf(QStringLiteral("Pos")))) {
        bar = std::make_unique<QProgressBar>(pos);
        // The range is members + 1, capped at INT_MAX. The extra unit belongs to the final
        // step(count + 1).
        bar->setRange(0, int(qMin<qsizetype>(contents->members.size() + 1, INT_MAX)));
        bar->setTextVisible(false);
        bar->setGeometry(pos->rect());
        bar->show();
    }
    // The bar runs through the check of the files, then through the explorer's tree.
    const qsizetype count = contents->members.size();
    // The bar is drawn again only when it moves by a step it can show.
    const qsizetype unit = qMax<qsizetype>(1, count / 200);
    qsizetype shown = -1;
    const auto step = [&](qsizetype done) {
        // done > count bypasses the unit check, so the final call always draws.
        if (bar && (done / unit != shown || done > count)) {
            shown = done / unit;
            bar->setValue(int(qMin<qsizetype>(done, INT_MAX)));
        }
    };
    // Adoption fills the first half of the bar (done / 2). The explorer's progress is halved and
    // shifted by count / 2 into the second half.
    const QStringList dropped = project().adopt(name, *contents, [&](qsizetype done) {
        step(done / 2);
    });
    if (m_explorer) {
        m_explorer->projectLoaded(name, project().members(), [&](qsizetype done) {
            step(count / 2 + done / 2);
        });
    }
    // count + 1 fills the bar to its maximum.
    step(count + 1);
    bar.reset();
    // Each member missing on disk gets its own message, shown only after the bar is gone.
    for (const QString &path : dropped)
        Prompter::instance().message("The File '" + path + "' doesn't exist.\n"
                                         "This file will be removed from your project.",
                                     Prompter::Exclamation, Prompter::OkOnly);
    if (m_files)
        m_files->UpdateItems();
}

void frmMain::SaveProject(const QString &fileName)
{
    // An empty fileName saves under the project's current name.
    const QString name = fileName.isEmpty() ? project().name() : fileName;
    // An empty project is refused with a message before the name is even checked.
    if (project().members().isEmpty()) {
        Prompter::instance().message(
            QStringLiteral("This project contains no files.\n"
                           "Add some files to this project, then you can save it."),
            Prompter::Critical, Prompter::OkOnly);
        return;
    }
    if (name.isEmpty())
        return;
    SafeFile::Error error;
    // A failed write throws PmError 75 with the write error's description. In that case the
    // explorer is not told.
    if (!project().save(name, &error))
        throw mError::PmError(75, error.description);
    if (m_explorer)
        m_explorer->projectSaved(name);
}

// --- Drop of files on the main window ---------------------------------------------------

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry URLs are accepted. Anything else gets no drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls()) {
        // Non-local URLs are skipped.
        if (url.isLocalFile())
            files.append(SafeFile::localFileOf(url));
    }
    // The hook is called only with at least one local file and only when it is set. The drop is
    // accepted either way.
    if (!files.isEmpty() && m_context->fileHooks().filesDropped)
        m_context->fileHooks().filesDropped(files);
    event->acceptProposedAction();
}

// --- Lock key panels ---------------------------------------------------------------------

void frmMain::showLockKeys()
{
    // Panels 5, 6 and 8 take their active look from the current caps, num and scroll lock states.
    const LockKeys keys = LockKeys::current();
    m_status->setActive(5, keys.caps);
    m_status->setActive(6, keys.num);
    m_status->setActive(8, keys.scroll);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only the lock keys themselves and activation change what the panels show.
    if (event->type() == QEvent::KeyRelease) {
        // The filter is installed on the whole application, so it sees key releases aimed at any
        // object, not only at this window.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            showLockKeys();
    } else if (event->type() == QEvent::ApplicationActivate) {
        // Activation covers lock keys toggled while another program had the focus.
        showLockKeys();
    }
    // The event is handed on to the base filter, so the watching here never consumes it.
    return QMainWindow::eventFilter(watched, event);
}

CommandStates frmMain::currentStates() const
{
    // Without file commands the states start from their defaults, and no document counts as
    // active.
    CommandStates s = m_files ? m_files->commandStates() : CommandStates();
    frmDocument *d = m_files ? m_files->activeDocument() : nullptr;
    if (m_editWiring)
        s.edit = m_editWiring->editState();
    s.projectMembers = !project().members().isEmpty();
    s.projectIndex = !project().indexFile().isEmpty();
    s.outputText = m_output->canClear();
    s.browser = d && d->hasBrowser();
    s.browserBack = m_browserBack;
    s.browserForward = m_browserForward;
    const QString ini = m_paths.iniFile();
    auto named = [&ini](const SettingKey &key, const SettingArg &n = {}) {
        // A tool counts as available when its setting holds a non-empty name.
        return !Setting::text(ini, key, n).isEmpty();
    };
    // There are three external browser settings, one per index.
    for (int i = 0; i < 3; ++i)
        s.externalBrowser[i] = named(Key::BrowserName, i);
    s.graphicsProgram = named(Key::GrafikName);
    s.ftpProgram = named(Key::FtpProgName);
    s.styleSheetTool = named(Key::StyleAssName);
    s.updateAddress = !ExtrasWiring::buildUpdateAddress().isEmpty();
    return s;
}
