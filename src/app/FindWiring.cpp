// SPDX-License-Identifier: GPL-3.0-or-later
// "Find in files...": the dialog, the request file, the searcher pmfind run by FindShell, its
// results in the output pane and the jump from a result line to the file's line.
#include "app/FindWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/OutputPane.h"
#include "app/MainContext.h"
#include "app/ShowFileLine.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"
#include "tools/FindResultLine.h"
#include "tools/StdShell.h"
#include "tools/frmFindInFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>

namespace {
const QString kBrowserPanel = QStringLiteral("Browser");
}

FindWiring::FindWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    m_handlers.insert("mnuExtrasFindInFiles",
                               [this] { mnuExtrasFindInFiles_Click(); });
    connect(main.outputPane(), &OutputPane::findLineActivated, this,
            &FindWiring::txtFindFiles_DblClick);
}

void FindWiring::mnuExtrasFindInFiles_Click()
{
    Prompter &ask = Prompter::instance();
    if (m_searching) {
        ask.message(QStringLiteral("This Program still searches in files.\n"
                                   "Wait until it's finished and try it again."),
                    Prompter::Critical, Prompter::OkOnly);
        return;
    }
    const AppPaths &paths = m_main.appPaths();
    const QString program = paths.programDir() + QStringLiteral("pmfind");
    if (!QFileInfo(program).isFile()) {
        ask.message(QStringLiteral("The file '") + program +
                        QStringLiteral("' doesn't exist.\nThis file is necessary to search "
                                       "in files."),
                    Prompter::Critical, Prompter::OkOnly);
        return;
    }
    // "Include Projectfiles" is offered while a project file is open.
    const bool projectOpen = !m_main.project().name().isEmpty();
    frmFindInFiles dialog(paths.iniFile(), paths.profileFile(QStringLiteral("ffpaths.dat")),
                          projectOpen, m_main.window());
    dialog.exec();
    if (dialog.Cancel())
        return;
    const FindRequest &request = dialog.request();
    // The request goes to the profile folder: the program folder is read-only once installed.
    const QString requestFile = paths.profileFile(QStringLiteral("ff.cfg"));
    QString why;
    const QStringList members = m_main.project().members();
    const QStringList *projectFiles = projectOpen && request.project ? &members : nullptr;
    if (!request.writeRequest(requestFile, dialog.checkedFolders(), projectFiles, &why)) {
        ask.message(QStringLiteral("The file '") + requestFile +
                        QStringLiteral("' could not be written.\n") + why,
                    Prompter::Critical, Prompter::OkOnly);
        return;
    }
    OutputPane *pane = m_main.outputPane();
    if (request.clear)
        pane->txtFindFiles()->clear();
    startSearch(program, requestFile);
}

void FindWiring::startSearch(const QString &program, const QString &requestFile)
{
    if (!m_findShell) {
        m_findShell = new StdShell(this);
        OutputPane *pane = m_main.outputPane();
        connect(m_findShell, &StdShell::ConsoleOutput, pane, &OutputPane::appendFindOutput);
        connect(m_findShell, &StdShell::ProcessComplete, this, [this] { endSearch(); });
        connect(m_findShell, &StdShell::Error, this,
                [this](int, const QString &message) { m_lastError = message; });
        connect(pane, &OutputPane::stopRequested, this, [this](int tab) {
            int code = 0;
            if (tab == 1 && m_findShell->isRunning()) m_findShell->Terminate(code);
        });
    }
    OutputPane *pane = m_main.outputPane();
    if (pane->isHidden())
        pane->showPane();
    pane->TabStrip1()->setCurrentIndex(1);
    m_main.setStatusPanel(kBrowserPanel, QStringLiteral("Searching in files..."));
    m_searching = true;
    pane->setTabRunning(1, true);
    m_lastError.clear();
    if (!m_findShell->Execute(program, {QStringLiteral("-cf"), requestFile})) {
        // A searcher that cannot start must not leave the search locked.
        endSearch();
        Prompter::instance().message(QStringLiteral("The searcher '") + program +
                                         QStringLiteral("' could not be started.\n") +
                                         m_lastError,
                                     Prompter::Critical, Prompter::OkOnly);
    }
}

void FindWiring::endSearch()
{
    m_main.setStatusPanel(kBrowserPanel, QString());
    m_searching = false;
    m_main.outputPane()->setTabRunning(1, false);
}

void FindWiring::txtFindFiles_DblClick(const QString &line)
{
    const auto target = FindResultLine::parse(
        line, [](const QString &path) { return QFileInfo(path).isFile(); });
    if (!target)
        return;
    if (FileCommands *files = m_main.fileCommands())
        ShowFileLine(*files, target->path, target->line - 1, false);
}
