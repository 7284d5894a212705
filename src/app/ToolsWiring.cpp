// SPDX-License-Identifier: GPL-3.0-or-later
// The Tools menu: runs the external tools and shows their output in the output pane.
#include "app/ToolsWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainMenus.h"
#include "app/OutputPane.h"
#include "app/MainContext.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "tools/OutputJump.h"
#include "tools/RunLine.h"
#include "tools/StdShell.h"
#include "tools/frmRun.h"
#include "tools/frmTools.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QToolButton>

namespace {
// Joins the lines of the message boxes and ends each line that is appended to the output box.
const QString kNewLine = QStringLiteral("\n");
}

// The parent is the main window, and the shell is parented to this object, so both are deleted
// with the window. LoadToolsMenu comes last, after the output box and the shell's signals are set
// up.
ToolsWiring::ToolsWiring(MainContext &main)
    : QObject(main.window()), m_main(main), m_shell(new StdShell(this))
{
    CommandSet::Handlers &c = m_handlers;
    // The tool editor writes tooldef.ini. The menu is rebuilt only when the editor reports that it
    // wrote the file. Its help requests go to the main window's help contexts.
    c.insert("mnuToolsCustom", [this, &main] {
        const bool written = frmTools::mnuToolsCustom_Click(
            main.appPaths().profileFile(QStringLiteral("tooldef.ini")), main.window(),
            [&main](int context) { main.showHelpContext(context); });
        if (written) LoadToolsMenu();
    });
    c.insert("mnuToolsLaunch", [this] { mnuToolsLaunch_Click(); });
    c.insert("mnuToolsCheckLinks", [this] { showCheckLinks(); });
    c.insert("mnuToolsCheckProject", [this] { showCheckProject(); });

    // setMaximumBlockCount drops the oldest blocks from the top once the box holds more than
    // MaxOutputLines blocks.
    OutputPane *pane = main.outputPane();
    pane->txtOut()->setMaximumBlockCount(MaxOutputLines);
    // Output can be endless: no undo history keeps a copy of it.
    pane->txtOut()->setUndoRedoEnabled(false);
    // The filter sits on the viewport because the mouse events of a scroll area go to its
    // viewport, not to the edit itself.
    pane->txtOut()->viewport()->installEventFilter(this);
    // Only tab 0, the tab that setRunning marks, belongs to the console tool; stop requests from
    // other tabs are ignored here.
    connect(pane, &OutputPane::stopRequested, this, [this](int tab) {
        if (tab == 0) stopTool();
    });

    // Standard output and standard error both go to the same box, in the order they arrive and
    // without any marking.
    connect(m_shell, &StdShell::ConsoleOutput, this, &ToolsWiring::appendOutput);
    connect(m_shell, &StdShell::ConsoleError, this, &ToolsWiring::appendOutput);
    connect(m_shell, &StdShell::ProcessComplete, this, &ToolsWiring::processComplete);
    // Only the message is kept, and the error code is ignored. startConsole clears it before a
    // start and reads it when Execute fails.
    connect(m_shell, &StdShell::Error, this,
            [this](int, const QString &message) { m_startError = message; });
    LoadToolsMenu();
}

ToolsWiring::~ToolsWiring() = default;

// The old tool actions are deleted first, which also takes them out of the menu. Each new action
// goes in before toolsEnd, so the tools stay in file order ahead of it. Each action keeps its
// command as it stood when the menu was built.
void ToolsWiring::LoadToolsMenu()
{
    qDeleteAll(m_items);
    m_items.clear();
    const MainMenus &menus = m_main.menus();
    const QList<ToolDef> tools =
        ToolFile::LoadTools(m_main.appPaths().profileFile(QStringLiteral("tooldef.ini")));
    for (int i = 0; i < tools.size(); ++i) {
        QString caption = tools.at(i).Name;
        // A menu caption shows "&" as a mnemonic; the user's text is shown as written.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto *a = new QAction(caption, menus.tools);
        // Gives object names mnuTools0, mnuTools1 and so on. The index i captured by the click
        // lambda is this same position.
        a->setObjectName(QStringLiteral("mnuTools%1").arg(i));
        a->setData(tools.at(i).Command);
        // Only the first item is hidden, and only when its name is empty. With the names "",
        // "Tidy", item 0 is hidden and item 1 is shown. With "A", "", both are shown, the second
        // with a blank caption.
        a->setVisible(!tools.at(i).Name.isEmpty() || i > 0);
        connect(a, &QAction::triggered, this, [this, i] { mnuTools_Click(i); });
        menus.tools->insertAction(menus.toolsEnd, a);
        m_items.append(a);
    }
    // toolsEnd is shown whenever any item exists, even when the only item is the hidden first one.
    menus.toolsEnd->setVisible(!m_items.isEmpty());
}

void ToolsWiring::mnuTools_Click(int index)
{
    // One console tool at a time: m_toolRunning is set only by setRunning, which startConsole
    // calls.
    if (m_toolRunning) {
        Prompter::instance().message(QStringLiteral("There is still running a Tool.") + kNewLine
                                         + QStringLiteral("Wait until it's finished and try it "
                                                          "again."),
                                     Prompter::Critical, Prompter::OkOnly);
        return;
    }
    // The settings are read now; the command is the one the menu was built with.
    const QList<ToolDef> tools =
        ToolFile::LoadTools(m_main.appPaths().profileFile(QStringLiteral("tooldef.ini")));
    // The index is checked against the menu, not the file. If the file now has fewer sections,
    // tools.value returns a default ToolDef, and the command still comes from the menu item.
    if (index < 0 || index >= m_items.size()) return;
    ToolDef tool = tools.value(index);
    tool.Command = m_items.at(index)->data().toString();
    // Kept for txtOut_DblClick, which parses output lines with the last tool's filter.
    m_outputFilter = tool.CFilter;
    // false means the user answered Cancel to a save prompt, so the tool does not run.
    if (!saveFirst(tool)) return;

    // The tool's context is the active document's file name (empty when there is none) and the
    // project name. prepare fills in program, arguments and working directory, and leaves the
    // program empty with a reason in error when it cannot.
    frmDocument *doc = m_main.fileCommands() ? m_main.fileCommands()->activeDocument() : nullptr;
    const ToolContext context{doc ? doc->Filename() : QString(), m_main.project().name()};
    const ToolLaunch launch = ToolLaunchRules::prepare(tool, context);
    if (launch.program.isEmpty()) {
        cannotStart(launch.error);
        return;
    }
    const QString named = launch.program + QStringLiteral(": ");
    // File names in this tool's output that are relative are resolved against this directory when
    // a line is double-clicked.
    m_toolDir = launch.workingDir.isEmpty() ? QDir::currentPath() : launch.workingDir;
    // Console wins over Wait. A console tool streams its output into the pane while the editor
    // runs on. A waiting tool blocks until it ends. Any other tool is started detached and left
    // alone.
    if (tool.Console) {
        startConsole(launch);
    } else if (tool.Wait) {
        QString why;
        if (!startWaiting(launch, &why)) cannotStart(named + why);
    } else {
        // Detached: the window mode has no meaning for a program started here.
        QString why = ToolLaunchRules::whyNotStartable(launch);
        // startDetached is tried only when whyNotStartable found no reason.
        if (why.isEmpty()
            && !QProcess::startDetached(launch.program, launch.arguments, launch.workingDir))
            why = QStringLiteral("The program could not be started.");
        if (!why.isEmpty()) cannotStart(named + why);
    }
}

// Returns false only on a Cancel answer. Otherwise it saves what the tool's Save mode asks for and
// returns true.
bool ToolsWiring::saveFirst(const ToolDef &tool)
{
    FileCommands *files = m_main.fileCommands();
    if (!files || files->documents().isEmpty()) return true;
    frmDocument *active = files->activeDocument();
    // The backup goes to the file name plus ".bak" and is written before any save prompt. A
    // document without a file name gets no backup.
    if (active && tool.Backup && !active->Filename().isEmpty())
        active->SaveFile(active->Filename() + QStringLiteral(".bak"));
    // True for an untitled document or when the document's Save() returns true. Only such
    // documents are offered for saving.
    auto needsSaving = [](frmDocument *d) { return d->Filename().isEmpty() || d->Save(); };
    auto ask = [](frmDocument *d) {
        return Prompter::instance().message(QStringLiteral("Save the file '") + d->caption()
                                                + QStringLiteral("' before running this tool?"),
                                            Prompter::Question, Prompter::YesNoCancel);
    };
    // Save mode 1 covers the active document and asks only when PromptSave is set. Mode 2 asks
    // about every document, whatever PromptSave says. Any other value saves nothing. A No answer
    // skips that document.
    if (tool.Save == 1 && active && needsSaving(active)) {
        const Prompter::Answer a = tool.PromptSave ? ask(active) : Prompter::Yes;
        if (a == Prompter::Cancel) return false;
        if (a == Prompter::Yes) files->saveDocument(active);
    } else if (tool.Save == 2) {
        for (frmDocument *d : files->documents()) {
            if (!needsSaving(d)) continue;
            const Prompter::Answer a = ask(d);
            if (a == Prompter::Cancel) return false;
            if (a == Prompter::Yes) files->saveDocument(d);
        }
        // The document that was active before the loop is activated again. The tool's context is
        // read from the active document right after saveFirst returns.
        if (active) files->activateDocument(active);
    }
    files->UpdateItems();
    return true;
}

// Keeps the running flag, the marker on output tab 0 and the text of the "Browser" status panel in
// step.
void ToolsWiring::setRunning(bool running)
{
    m_toolRunning = running;
    m_main.outputPane()->setTabRunning(0, running);
    m_main.statusPanels()->setText(QStringLiteral("Browser"),
                                   running ? QStringLiteral("Running Program...") : QString());
}

// The pane is shown and the tool marked as running before Execute. m_startError is cleared first
// so that a failure shows this start's reason, not an old one.
void ToolsWiring::startConsole(const ToolLaunch &launch)
{
    OutputPane *pane = m_main.outputPane();
    if (pane->isHidden()) pane->showPane();
    setRunning(true);
    m_startError.clear();
    m_shell->setWorkingDirectory(launch.workingDir);
    if (!m_shell->Execute(launch.program, launch.arguments)) {
        setRunning(false);
        cannotStart(launch.program + QStringLiteral(": ") + m_startError);
    }
}

// Runs the tool in a local QProcess and returns only after it has finished. Its output goes to the
// editor's own standard channels, not to the pane. The Hourglass shows a busy cursor for the whole
// wait and is removed when the function returns.
bool ToolsWiring::startWaiting(const ToolLaunch &launch, QString *why)
{
    *why = ToolLaunchRules::whyNotStartable(launch);
    if (!why->isEmpty()) return false;
    QProcess process;
    process.setWorkingDirectory(launch.workingDir);
    // The tool's output goes where the editor's own goes; its input ends at once.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    Hourglass busy;
    QEventLoop loop;
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(launch.program, launch.arguments);
    // waitForStarted uses Qt's default timeout of 30 seconds. On failure, errorString becomes the
    // reason shown by cannotStart.
    if (!process.waitForStarted()) {
        *why = process.errorString();
        return false;
    }
    // The window keeps repainting while the tool runs, but takes no input.
    if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}

// The Run dialog's line is classified by RunLine::plan. An Open plan hands the target to the
// desktop, and a Start plan starts the program detached. Any other plan does nothing and shows no
// message.
void ToolsWiring::mnuToolsLaunch_Click()
{
    const QString line = frmRun::ask(m_runHistory, m_main.window());
    const RunPlan plan = RunLine::plan(line);
    QString why;
    if (plan.kind == RunPlan::Open) {
        if (!mDateien::ShellOpen(m_main.window(), plan.target))
            why = QStringLiteral("No program is known to open '%1'.").arg(plan.target);
    } else if (plan.kind == RunPlan::Start) {
        // Only program and arguments are given; the other two fields of the ToolLaunch are left
        // empty.
        why = ToolLaunchRules::whyNotStartable({plan.program, plan.arguments, {}, {}});
        if (why.isEmpty() && !QProcess::startDetached(plan.program, plan.arguments))
            why = QStringLiteral("The program could not be started.");
        if (!why.isEmpty()) why = plan.program + QStringLiteral(": ") + why;
    }
    if (!why.isEmpty())
        Prompter::instance().message(QStringLiteral("Cannot run '%1'.").arg(line) + kNewLine
                                         + why,
                                     Prompter::Critical, Prompter::OkOnly);
}

// Also clears the running state, so the pane and the status panel do not stay on "running" after a
// failed start. Any reason is appended after a blank line.
void ToolsWiring::cannotStart(const QString &why)
{
    setRunning(false);
    QString text = QStringLiteral("This Program doesn't exist.") + kNewLine
                   + QStringLiteral("Check the Path to this Program in the Options Dialog.");
    if (!why.isEmpty()) text += kNewLine + kNewLine + why;
    Prompter::instance().message(text, Prompter::Critical, Prompter::OkOnly);
}

void ToolsWiring::appendOutput(const QString &text)
{
    QPlainTextEdit *box = m_main.outputPane()->txtOut();
    QScrollBar *bar = box->verticalScrollBar();
    // Read before the insert: the view follows new output only when the user was already at the
    // bottom.
    const bool atEnd = bar->value() == bar->maximum();
    // Of a flood, only the lines the box would keep are inserted, and when they fill it they
    // replace its text at once instead of pushing the old lines out one by one.
    QStringView piece(text);
    qsizetype lines = 0;
    bool fills = false;
    for (qsizetype i = piece.size() - 1; i >= 0; --i) {
        if (piece.at(i) == QLatin1Char('\n') && ++lines >= MaxOutputLines - 1) {
            piece = piece.mid(i + 1);
            fills = true;
            break;
        }
    }
    // A piece that fills the box replaces its whole text. A shorter piece is appended at the end,
    // and the block cap then drops the oldest lines.
    if (fills) {
        box->setPlainText(piece.toString());
    } else {
        QTextCursor cursor(box->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(piece.toString());
    }
    if (atEnd) bar->setValue(bar->maximum());
}

void ToolsWiring::processComplete(int exitCode)
{
    // The exit code on a line of its own, and the next tool's output on a fresh line.
    QPlainTextEdit *box = m_main.outputPane()->txtOut();
    // If the tool's output did not end with a newline, the exit line starts on a new one. "done"
    // becomes "done\nExitcode: 0\n", which leaves an empty last block for the next tool.
    const QString last = box->document()->lastBlock().text();
    appendOutput((last.isEmpty() ? QString() : kNewLine) + QStringLiteral("Exitcode: ")
                 + QString::number(exitCode) + kNewLine);
    setRunning(false);
}

void ToolsWiring::stopTool()
{
    // Does nothing when no console tool is running. The code that Terminate writes back is
    // discarded.
    if (!m_shell->isRunning()) return;
    int code = 0;
    m_shell->Terminate(code);
}

bool ToolsWiring::eventFilter(QObject *watched, QEvent *event)
{
    // The event is never consumed, so the edit still handles the double-click itself. The queued
    // call runs after that, when the caret already sits on the clicked line.
    if (event->type() == QEvent::MouseButtonDblClick
        && watched == m_main.outputPane()->txtOut()->viewport()) {
        // Queued: the box's own handling puts the caret on the clicked line first.
        QMetaObject::invokeMethod(this, [this] { txtOut_DblClick(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// Selects the whole clicked line, scrolls back to the left edge and, if the line parses under the
// last tool's filter, jumps to the file and line it names.
void ToolsWiring::txtOut_DblClick()
{
    QPlainTextEdit *box = m_main.outputPane()->txtOut();
    QTextCursor cursor = box->textCursor();
    const QTextBlock block = cursor.block();
    cursor.setPosition(block.position());
    // A block's length counts its line separator, hence the -1.
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->horizontalScrollBar()->setValue(0);

    const JumpTarget target = OutputJump::parse(block.text(), m_outputFilter);
    if (!target.isValid()) return;
    FileCommands *files = m_main.fileCommands();
    if (!files) return;
    // A named file that exists is opened (or brought to the front); otherwise the line is
    // taken to belong to the active document.
    if (!target.file.isEmpty()) {
        // Relative names are resolved against the directory the last tool ran in. A name that is
        // not an existing file falls through to the active document.
        const QString path = QDir(m_toolDir).absoluteFilePath(target.file);
        if (QFileInfo(path).isFile()) {
            const QString clean = QDir::cleanPath(path);
            frmDocument *open = nullptr;
            // Paths are compared after cleanPath. When several documents match, the last one wins.
            // An unmatched file is loaded as a new document.
            for (frmDocument *d : files->documents())
                if (QDir::cleanPath(d->Filename()) == clean) open = d;
            if (open) files->activateDocument(open);
            else files->LoadNewDoc(clean);
        }
    }
    frmDocument *doc = files->activeDocument();
    if (!doc) return;
    EditControl *edit = doc->htmText();
    const int line = qMin(target.line, edit->LineCount()) - 1;
    if (line < 0) return;
    edit->SelectLine(line);
    edit->setFocus();
}
