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
#include "editing/FindBar.h"
#include "tools/FindResultLine.h"
#include "tools/StdShell.h"
#include "tools/frmFindInFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTabBar>
#include <QTimer>

namespace {
const QString kBrowserPanel = QStringLiteral("Browser");
}

FindWiring::FindWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    m_handlers.insert("mnuExtrasFindInFiles",
                               [this] { mnuExtrasFindInFiles_Click(); });
    m_handlers.insert("mnuEditFindBar", [this] { findBar()->open(); });
    connect(main.outputPane(), &OutputPane::findLineActivated, this,
            &FindWiring::txtFindFiles_DblClick);
}

FindBar *FindWiring::findBar()
{
    if (m_bar)
        return m_bar;
    m_bar = new FindBar([this]() -> EditControl * {
        FileCommands *files = m_main.fileCommands();
        frmDocument *doc = files ? files->activeDocument() : nullptr;
        return doc ? doc->htmText() : nullptr;
    });
    // Right under the documents, above the output pane; its height is its own.
    auto *split = m_main.window()->findChild<QSplitter *>(QStringLiteral("splitOutput"));
    split->insertWidget(1, m_bar);
    split->setStretchFactor(1, 0);
    split->handle(1)->setEnabled(false);
    return m_bar;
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
        connect(m_findShell, &StdShell::ConsoleOutput, this,
                [this](const QString &output) { m_summary.feed(output); });
        connect(m_findShell, &StdShell::ConsoleError, this,
                [this](const QString &output) { m_errorOutput += output; });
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
    m_summary = FindSummary();
    m_errorOutput.clear();
    m_started.start();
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
    // The search ends with its summary, or with what the searcher said went wrong.
    if (m_started.isValid()) {
        QString last = m_errorOutput.trimmed();
        if (last.isEmpty())
            last = m_summary.text(m_started.elapsed());
        OutputPane *pane = m_main.outputPane();
        // (The last block is empty when the results end with a line break.)
        const bool lineOpen = !pane->txtFindFiles()->document()->lastBlock().text().isEmpty();
        pane->appendFindOutput((lineOpen ? QStringLiteral("\n") : QString()) + last
                               + QStringLiteral("\n"));
        m_started.invalidate();
    }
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
