// SPDX-License-Identifier: GPL-3.0-or-later
// "Find in files...": the dialog, the request file, the searcher pmfind run by FindShell, its
// results in the output pane and the jump from a result line to the file's line.
#include "app/FindWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/FindResultsView.h"
#include "app/OutputPane.h"
#include "app/MainContext.h"
#include "app/ShowFileLine.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"
#include "editing/FindBar.h"
#include "tools/FindOutputReader.h"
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

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Name of the status bar panel that shows "Searching in files..." while a search runs; endSearch
// sets it back to an empty text.
const QString kBrowserPanel = QStringLiteral("Browser");
}

// Parenting to the main window ties this object's lifetime to it. Activated result lines from the
// output pane are routed to txtFindFiles_DblClick.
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
    // The bar is built on the first call and cached in m_bar, so every later call returns the same
    // widget.
    if (m_bar)
        return m_bar;
    // The lambda looks up the editor each time it is called, so the bar always works on whichever
    // document is active then; it yields null when FileCommands is missing or no document is open.
    m_bar = new FindBar([this]() -> EditControl * {
        FileCommands *files = m_main.fileCommands();
        frmDocument *doc = files ? files->activeDocument() : nullptr;
        return doc ? doc->htmText() : nullptr;
    });
    // Right under the documents, above the output pane; its height is its own.
    auto *split = m_main.window()->findChild<QSplitter *>(QStringLiteral("splitOutput"));
    // findChild gives null when no splitter has that name, so the window must provide
    // "splitOutput". Index 1 puts the bar after the splitter's first widget, the documents.
    split->insertWidget(1, m_bar);
    // A stretch factor of 0 keeps the bar at its own height when the window resizes, and the
    // disabled handle stops the user dragging its border.
    split->setStretchFactor(1, 0);
    split->handle(1)->setEnabled(false);
    return m_bar;
}

void FindWiring::mnuExtrasFindInFiles_Click()
{
    Prompter &ask = Prompter::instance();
    // Only one search runs at a time: startSearch sets m_searching and only endSearch clears it.
    if (m_searching) {
        ask.message(QStringLiteral("This Program still searches in files.\n"
                                   "Wait until it's finished and try it again."),
                    Prompter::Critical, Prompter::OkOnly);
        return;
    }
    const AppPaths &paths = m_main.appPaths();
    // The name is appended to programDir() with no separator, so programDir() has to end with one.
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
    // The value returned by exec() is ignored; only dialog.Cancel() decides whether to go on.
    if (dialog.Cancel())
        return;
    const FindRequest &request = dialog.request();
    // The request goes to the profile folder: the program folder is read-only once installed.
    const QString requestFile = paths.profileFile(QStringLiteral("ff.cfg"));
    QString why;
    const QStringList members = m_main.project().members();
    // The member list is passed only when a project is open and the request asks for project
    // files, and null otherwise.
    const QStringList *projectFiles = projectOpen && request.project ? &members : nullptr;
    // On failure writeRequest puts the reason into why, which is shown in the message, and no
    // search starts.
    if (!request.writeRequest(requestFile, dialog.checkedFolders(), projectFiles, &why)) {
        ask.message(QStringLiteral("The file '") + requestFile +
                        QStringLiteral("' could not be written.\n") + why,
                    Prompter::Critical, Prompter::OkOnly);
        return;
    }
    OutputPane *pane = m_main.outputPane();
    // Without request.clear, the new results are appended under those of earlier searches.
    if (request.clear)
        pane->clearFindResults();
    startSearch(program, requestFile);
}

void FindWiring::startSearch(const QString &program, const QString &requestFile)
{
    // The shell and its connections are made only once and then reused; making them again for each
    // search would deliver every signal twice.
    if (!m_findShell) {
        m_findShell = new StdShell(this);
        connect(m_findShell, &StdShell::ConsoleError, this,
                [this](const QString &output) { m_errorOutput += output; });
        // The search ends only when both the process has exited and the reader has reached the end
        // of the output. Whichever comes second sees the other's flag already set and calls
        // endSearch.
        connect(m_findShell, &StdShell::ProcessComplete, this, [this] {
            m_processDone = true;
            if (m_outputDone)
                endSearch();
        });
        connect(m_findShell, &StdShell::Error, this,
                [this](int, const QString &message) { m_lastError = message; });
        // Tab 1 is the find results tab: a Stop request on any other tab, or while the searcher is
        // not running, is ignored. The exit code that Terminate writes into code is discarded.
        connect(m_main.outputPane(), &OutputPane::stopRequested, this, [this](int tab) {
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
    // These flags are reset before the start so that leftovers from the last search cannot end
    // this one early.
    m_lastError.clear();
    m_errorOutput.clear();
    m_processDone = false;
    m_outputDone = false;
    // A valid m_started also means a summary is still owed; endSearch writes one only while it is
    // valid.
    m_started.start();
    // The result lines come through a pipe of their own, read off the window's thread.
    m_reader = new FindOutputReader(this);
    connect(m_reader, &FindOutputReader::blocksReady, this, &FindWiring::takeResults);
    connect(m_reader, &FindOutputReader::finished, this, [this] {
        takeResults();
        m_outputDone = true;
        if (m_processDone)
            endSearch();
    });
    // The descriptor the searcher writes to, or a negative value when the pipe could not be made;
    // strerror(errno) then gives the reason.
    const int output = m_reader->start();
    if (output < 0)
        m_lastError = QString::fromLocal8Bit(std::strerror(errno));
    m_findShell->setStandardOutputFd(output);
    // Execute is not tried at all without a pipe, and started stays false.
    const bool started = output >= 0
                         && m_findShell->Execute(program, {QStringLiteral("-cf"), requestFile});
    // The searcher holds the pipe now; its end is the end of the output.
    if (output >= 0)
        ::close(output);
    if (!started) {
        // A searcher that cannot start must not leave the search locked.
        endSearch();
        // The message shows m_lastError, filled either by the pipe failure above or by the shell's
        // Error signal.
        Prompter::instance().message(QStringLiteral("The searcher '") + program +
                                         QStringLiteral("' could not be started.\n") +
                                         m_lastError,
                                     Prompter::Critical, Prompter::OkOnly);
    }
}

void FindWiring::takeResults()
{
    // Blocks that arrive after endSearch has cleared m_reader are ignored.
    if (!m_reader)
        return;
    FindResultsView *box = m_main.outputPane()->txtFindFiles();
    // takeBlocks hands over the blocks queued so far; each one is moved into the view, which
    // passes new rows on in batches.
    for (FindResults::Block &block : m_reader->takeBlocks())
        box->append(std::move(block));
}

void FindWiring::endSearch()
{
    // The search ends with its summary, or with what the searcher said went wrong.
    if (m_started.isValid()) {
        // Without a reader, a default-constructed summary is used.
        FindSummary summary = m_reader ? m_reader->summary() : FindSummary();
        QString last = summary.takeUnreadable(m_errorOutput).trimmed();
        // Error text that is empty or only whitespace trims to empty, and then the summary of hits
        // and elapsed milliseconds is written instead.
        if (last.isEmpty())
            last = summary.text(m_started.elapsed());
        OutputPane *pane = m_main.outputPane();
        // If the last result piece stopped inside a line, a line break goes first so the summary
        // starts on a line of its own.
        const bool lineOpen = pane->txtFindFiles()->results().endsInsideLine();
        pane->appendFindOutput((lineOpen ? QStringLiteral("\n") : QString()) + last
                               + QStringLiteral("\n"));
        // Shows the final rows at once rather than waiting for the next batch.
        pane->txtFindFiles()->flush();
        // Once invalidated, a second call, such as the failure path followed by a late signal,
        // writes no second summary.
        m_started.invalidate();
    }
    if (m_reader) {
        // Not deleted here: this may run inside one of its signals.
        m_reader->disconnect(this);
        // disconnect(this) keeps its pending signals from reaching takeResults or endSearch before
        // the deferred delete.
        m_reader->deleteLater();
        m_reader = nullptr;
    }
    m_main.setStatusPanel(kBrowserPanel, QString());
    m_searching = false;
    m_main.outputPane()->setTabRunning(1, false);
}

void FindWiring::txtFindFiles_DblClick(const QString &line)
{
    // parse is handed a file-system test for the paths it considers; it yields nothing when the
    // line names no existing file.
    const auto target = FindResultLine::parse(
        line, [](const QString &path) { return QFileInfo(path).isFile(); });
    if (!target)
        return;
    if (FileCommands *files = m_main.fileCommands())
        ShowFileLine(*files, target->path, target->line - 1, false);
}
