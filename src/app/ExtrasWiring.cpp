// SPDX-License-Identifier: GPL-3.0-or-later
// E&xtras: starting and stopping TinyWeb, "Use Serveraddress", "Look for Updates",
// "Check Spelling...".
#include "app/ExtrasWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainMenus.h"
#include "app/MainContext.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "spell/SpellService.h"
#include "spell/frmSpelling.h"
#include "tools/UpdateCheck.h"
#include "tools/cTinyWeb.h"
#include "tools/frmUpdate.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QUrl>

// Parented to the main window. It registers four commands, starts with the caption "Start
// TinyWeb", and recomputes the Extras menu's states each time that menu opens.
ExtrasWiring::ExtrasWiring(MainContext &main, const QString &updateAddress)
    : QObject(main.window()), m_main(main), m_updateAddress(updateAddress)
{
    CommandSet::Handlers &c = m_handlers;
    c.insert("mnuExtrasTinyWeb", [this] { mnuExtrasTW_Click(); });
    c.insert("mnuExtrasServerAdd", [this] { mnuExtrasUseServer_Click(); });
    // Enabled only when the build knows the address (the rule "updateAddress").
    c.insert("mnuExtrasUpdate", [this] { mnuExtrasUpdate_Click(); });
    c.insert("mnuExtrasSpelling", [this] { mnuExtrasSpelling_Click(); });
    showTinyState(false);
    connect(main.menus().extras, &QMenu::aboutToShow, this, &ExtrasWiring::extrasAboutToShow);
}

QString ExtrasWiring::buildUpdateAddress()
{
    // PM_UPDATE_URL is expanded when building. Trimming makes a value of only blanks count as
    // empty.
    return QStringLiteral(PM_UPDATE_URL).trimmed();
}

// The server ends with the window that started it.
ExtrasWiring::~ExtrasWiring() = default;

void ExtrasWiring::showTinyState(bool running)
{
    // One command both starts and stops the server; only its caption follows the state.
    m_main.commands().action("mnuExtrasTinyWeb")->setText(
        running ? QStringLiteral("Stop TinyWeb") : QStringLiteral("Start TinyWeb"));
}

void ExtrasWiring::extrasAboutToShow()
{
    // The open project's setting, without a project Server/Replace.
    m_main.commands().action("mnuExtrasServerAdd")->setChecked(
        !m_main.project().name().isEmpty()
            ? m_main.project().replaceRoot()
            : Setting::flag(m_main.appPaths().iniFile(), Key::ServerReplace));
    // The caption is read again from the server each time the menu opens. With no server object
    // yet it reads "Start TinyWeb".
    showTinyState(m_tiny && m_tiny->TinyRunning());
}

void ExtrasWiring::mnuExtrasTW_Click()
{
    Prompter &prompter = Prompter::instance();
    // The first click creates the server object, a child of this wiring, and falls through to
    // start it. Later clicks reuse the same object.
    if (!m_tiny) {
        m_tiny = new cTinyWeb(m_main.appPaths().programDir(), m_main.appPaths().userDataDir(),
                              m_main.appPaths().iniFile(), this);
        connect(m_tiny, &cTinyWeb::runningChanged, this, &ExtrasWiring::showTinyState);
    } else if (m_tiny->TinyRunning()) {
        int exitCode = 0;
        bool stopped = false;
        {
            Hourglass busy;
            stopped = m_tiny->StopTiny(exitCode);
        }
        if (stopped)
            prompter.message(QStringLiteral("TinyWeb was terminated successfully.\nExitcode: ")
                                 + QString::number(exitCode),
                             Prompter::Information, Prompter::OkOnly);
        else
            prompter.message(QStringLiteral("Can't terminate TinyWeb, use the Taskmanager."),
                             Prompter::Critical, Prompter::OkOnly);
        // A stop never falls through to a new start.
        return;
    }
    QString why;
    bool started = false;
    {
        // The fallback root is set again before every start, so the project open at that moment
        // decides what is served.
        Hourglass busy;
        // Without a folder in the options the open project's site is served.
        m_tiny->setFallbackRoot(m_main.project().name().isEmpty() ? QString()
                                                                  : m_main.project().rootDir());
        // why receives the reason for a failed start; it is shown after the hourglass is gone.
        started = m_tiny->StartTiny(&why);
    }
    if (started)
        prompter.message(QStringLiteral("TinyWeb was launched successfully.\nAddress: ")
                             + m_tiny->address(),
                         Prompter::Information, Prompter::OkOnly);
    else
        prompter.message(QStringLiteral("Can't launch TinyWeb.\n") + why, Prompter::Critical,
                         Prompter::OkOnly);
}

void ExtrasWiring::mnuExtrasUseServer_Click()
{
    // The action has already toggled: its new state is the new setting.
    const bool replace = m_main.commands().action("mnuExtrasServerAdd")->isChecked();
    // With a project open the choice is stored in the project, without one in the settings file.
    // extrasAboutToShow reads it from the same place, so the check mark shows what was stored.
    if (!m_main.project().name().isEmpty()) {
        m_main.project().setReplaceRoot(replace);
        return;
    }
    Setting::writeFlag(m_main.appPaths().iniFile(), Key::ServerReplace, replace);
}

void ExtrasWiring::mnuExtrasUpdate_Click()
{
    const QUrl address(m_updateAddress);
    StatusPanels *status = m_main.statusPanels();
    UpdateCheck::Result result;
    {
        Hourglass busy;
        status->setText(QStringLiteral("Browser"),
                        QStringLiteral("Connecting to ") + address.host() + QStringLiteral("..."));
        // The check compares against this build's version, PM_VERSION.
        UpdateCheck check(address, QStringLiteral(PM_VERSION));
        // A local event loop makes the check block this function until finished arrives while the
        // interface keeps handling events. The result is copied out before the loop quits.
        QEventLoop loop;
        connect(&check, &UpdateCheck::finished, &loop, [&](const UpdateCheck::Result &r) {
            result = r;
            loop.quit();
        });
        check.start();
        status->setText(QStringLiteral("Browser"), QStringLiteral("Looking for Updates..."));
        loop.exec();
        // The "Browser" panel is cleared once the check is over, whatever its outcome.
        status->setText(QStringLiteral("Browser"), QString());
    }
    Prompter &prompter = Prompter::instance();
    switch (result.outcome) {
    case UpdateCheck::Unreachable:
        prompter.message(QStringLiteral("Can't open this Site."), Prompter::Critical,
                         Prompter::OkOnly);
        break;
    case UpdateCheck::UpToDate:
        prompter.message(QStringLiteral("No Updates found, you are using the newest version."),
                         Prompter::Information, Prompter::OkOnly);
        break;
    // Only a found update opens the dialog, filled with the version, both download addresses and
    // the news text from the result.
    case UpdateCheck::Found: {
        frmUpdate dialog(m_main.window());
        dialog.CurrentVersion = result.file.version;
        dialog.DownloadAddDe = result.file.downloadDe;
        dialog.DownloadAddEn = result.file.downloadEn;
        dialog.strNews = result.file.newsText();
        dialog.exec();
        break;
    }
    }
}

void ExtrasWiring::mnuExtrasSpelling_Click()
{
    FileCommands *files = m_main.fileCommands();
    frmDocument *doc = files ? files->activeDocument() : nullptr;
    // Without an active document the command does nothing.
    if (!doc) return;
    // The document switches to its source view before the dialog checks its source editor.
    doc->showSource();
    // The dialog works on the shared speller, so a change made there applies to every document.
    spell::frmSpelling dialog(doc->htmText(), spell::sharedSpeller(m_main.appPaths()),
                              m_main.appPaths().iniFile(), doc->spellingKind(), m_main.window());
    // New settings reach every window's spelling as you type.
    connect(&dialog, &spell::frmSpelling::settingsChanged, this, [files] {
        // Every open document refreshes its spelling, not only the one being checked.
        for (frmDocument *d : files->documents()) d->refreshSpelling();
    });
    dialog.exec();
}
