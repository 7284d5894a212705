// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus, toolbars, the document area, panes and the status bar.
#include "app/frmMain.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/CheckWiring.h"
#include "app/ConfigWiring.h"
#include "app/DocumentCommands.h"
#include "app/EditWiring.h"
#include "app/MacroWiring.h"
#include "app/MarkupWiring.h"
#include "app/TemplateWiring.h"
#include "app/ExplorerWiring.h"
#include "explorer/frmDock.h"
#include "app/ExtrasWiring.h"
#include "app/ErrPtnr.h"
#include "app/FileWiring.h"
#include "app/FindWiring.h"
#include "app/MainContext.h"
#include "app/LinkDialogsWiring.h"
#include "app/MainLayout.h"
#include "app/MainMenus.h"
#include "app/MainToolbars.h"
#include "app/OutputPane.h"
#include "app/ProgramsWiring.h"
#include "app/ProjectWiring.h"
#include "app/TagWiring.h"
#include "app/ToolsWiring.h"
#include "app/WizardWiring.h"
#include "app/WorkTimeWiring.h"
#include "app/ViewCommands.h"
#include "app/WindowBar.h"
#include "app/WindowCommands.h"
#include "base/mError.h"
#include "base/mINI.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsChanges.h"
#include "base/Twips.h"
#include "documents/FileCommands.h"
#include "documents/Session.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "editor_config/mCodeMax.h"
#include "markup/frmSpecChar.h"
#include "platform/Prompter.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

frmMain::frmMain(const AppPaths &paths, QWidget *parent) : QMainWindow(parent), m_paths(paths)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Pennimore"));
    setAcceptDrops(true);
    buildFrame();
    Prompter::setParentWindow(this);
}

frmMain::~frmMain()
{
    // The explorer goes first: documents that close while the window is taken apart tell
    // the project, and nothing may reach an explorer that is already gone.
    if (m_explorer) {
        delete m_explorer->dock();
        m_explorer = nullptr;
    }
    // The windows closing from here on must not ask the documents, already half gone.
    m_commands->setStates({});
    m_mdi->disconnect();
    if (Prompter::parentWindow() == this)
        Prompter::setParentWindow(nullptr);
}

int frmMain::twipsX(int twips) const
{
    return Twips::toPixels(twips, logicalDpiX());
}

int frmMain::twipsY(int twips) const
{
    return Twips::toPixels(twips, logicalDpiY());
}

void frmMain::buildFrame()
{
    m_commands = new CommandSet(this);
    m_menus = new MainMenus(menuBar(), *m_commands);
    m_toolbars = new MainToolbars(this, *m_commands, *m_menus, m_paths);

    // Document area with the output pane below it (its top edge sizes it) and the window bar.
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *split = new QSplitter(Qt::Vertical, central);
    split->setObjectName(QStringLiteral("splitOutput"));
    split->setChildrenCollapsible(false);
    m_mdi = new QMdiArea(split);
    m_mdi->setObjectName(QStringLiteral("mdiDocuments"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_output = new OutputPane(split);
    split->addWidget(m_mdi);
    split->addWidget(m_output);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    m_output->hide();
    m_windowBar = new WindowBar(central);
    layout->addWidget(split, 1);
    layout->addWidget(m_windowBar);
    setCentralWidget(central);

    buildStatusBar();
    m_context = std::make_unique<MainContext>(MainContext::Parts{
        m_paths, m_workspace, this, m_mdi, m_commands, m_menus, m_toolbars, m_windowBar, m_status,
        m_output, *this,
        {[this] { return currentStates(); },
         [this] { return askSaveProject(); }, [this] { ClearProject(); }}});
    MainContext &context = *m_context;
    m_view = new ViewCommands(context);
    m_windows = new WindowCommands(context);

    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMain::onWindowActivated);
    connect(m_toolbars, &MainToolbars::tabSelected, this, [this] {
        if (QMdiSubWindow *w = activeWindow())
            w->widget()->setFocus();
    });
    connect(m_toolbars, &MainToolbars::tabMenuRequested, this,
            [this](const QPoint &p) { m_menus->viewToolbars->popup(p); });
    m_files = new FileCommands({m_paths, m_mdi, m_workspace, *this, *this, *this, *this, *this,
                                [&context] { return context.TagLcase(); }},
                               this);
    auto *docs = new DocumentCommands(context, *m_files);
    auto *files = new FileWiring(context, *m_files);
    auto *markup = new MarkupWiring(context);
    auto *templates = new TemplateWiring(context, *m_files);
    m_editWiring = new EditWiring(context, *m_files);
    new MacroWiring(context, *m_files, *markup, *m_editWiring);
    auto *project = new ProjectWiring(context);
    auto *config = new ConfigWiring(context);
    auto *find = new FindWiring(context);
    auto *tools = new ToolsWiring(context);
    auto *extras = new ExtrasWiring(context, ExtrasWiring::buildUpdateAddress());
    auto *programs = new ProgramsWiring(context);
    new WorkTimeWiring(context);
    auto *wizards = new WizardWiring(context, *m_files);
    auto *linkDialogs = new LinkDialogsWiring(context);
    m_explorer = new ExplorerWiring(context);
    m_checkWiring = new CheckWiring(context, *m_files);
    auto *tags = new TagWiring(context);
    // The explorer's tree and "Save as" follow the project's members.
    m_workspace.setMemberListener({[this](const QString &caption) {
                                       if (m_explorer) m_explorer->fileAdded(caption);
                                       if (m_files) m_files->UpdateItems();
                                   },
                                   [this](const QString &caption) {
                                       if (m_explorer) m_explorer->fileRemoved(caption);
                                       if (m_files) m_files->UpdateItems();
                                   }});

    // Every command's handler, merged once; a name owned twice or unknown is a fault.
    m_commands->setStates([this] { return currentStates(); });
    m_commands->install({
        {"frmMain", {{"mnuFileExit", [this] { close(); }},
                     {"mnuHelpAbout", [this] { m_view->showAbout(); }}}},
        {"ViewCommands", m_view->handlers()},
        {"WindowCommands", m_windows->handlers()},
        {"DocumentCommands", docs->handlers()},
        {"FileWiring", files->handlers()},
        {"MarkupWiring", markup->handlers()},
        {"TemplateWiring", templates->handlers()},
        {"EditWiring", m_editWiring->handlers()},
        {"ProjectWiring", project->handlers()},
        {"ConfigWiring", config->handlers()},
        {"FindWiring", find->handlers()},
        {"ToolsWiring", tools->handlers()},
        {"ExtrasWiring", extras->handlers()},
        {"ProgramsWiring", programs->handlers()},
        {"WizardWiring", wizards->handlers()},
        {"LinkDialogsWiring", linkDialogs->handlers()},
        {"ExplorerWiring", m_explorer->handlers()},
        {"CheckWiring", m_checkWiring->handlers()},
        {"TagWiring", tags->handlers()},
    });
    reportCommandProblems();
}

void frmMain::reportCommandProblems() const
{
    const QStringList problems = m_commands->problems();
    for (const QString &p : problems)
        qCritical("Command table: %s", qPrintable(p));
#ifndef NDEBUG
    // A developer's build stops at once; a user's build keeps the faulty commands disabled.
    if (!problems.isEmpty())
        qFatal("The command table has %d faults", int(problems.size()));
#endif
}

QDockWidget *frmMain::explorerDock() const
{
    return m_explorer ? m_explorer->dock() : nullptr;
}

void frmMain::buildStatusBar()
{
    m_status = new StatusPanels(this);
    m_status->setObjectName(QStringLiteral("sbStatusbar"));
    // The classic widths, widened where this font needs more room for the panel's text; the
    // text panels grow beyond that when a text is longer still, so none is ever cut.
    const QFontMetrics fm(m_status->font());
    auto fit = [&](int twips, const char *text) {
        return qMax(twipsX(twips), fm.horizontalAdvance(QLatin1String(text)) + 12);
    };
    m_status->setPanels({
        {"Browser", -1, QString(), 64},
        {"Pos", 0, QStringLiteral("Pos:"), fit(2500, "Pos: Ln 99999 (99999), Col 999")},
        {"R", 0, QString(), fit(570, "READ")},
        {"Mod", 0, QString(), fit(1200, "Not modified")},
        {QString(), 0, QStringLiteral("CAPS"), 0},
        {QString(), 0, QStringLiteral("NUM"), 0},
        {QString(), 0, QStringLiteral("OVR"), 0},
        {QString(), 0, QStringLiteral("SCRL"), 0},
        {"ModTime", twipsX(800), QString(), 0},
        {"Macro", 0, QString(), 0},     // shown while a macro is being recorded
        // The active document's encoding and line endings; a click changes them.
        {"Enc", 0, QString(), fit(900, "Windows-1252")},
        {"EOL", 0, QString(), fit(500, "Mixed")},
    });
    for (int i = 5; i <= 8; ++i)
        m_status->setActive(i, false);
    m_status->label(m_status->indexOf(QStringLiteral("Macro")))->hide();
    setStatusBar(m_status);
    connect(m_status, &StatusPanels::panelClicked, this,
            [this](int index) { m_view->statusPanelClicked(index); });
    qApp->installEventFilter(this);
}

bool frmMain::TagLcase() const
{
    return m_context->TagLcase();
}

void frmMain::setTagLcase(bool on)
{
    m_context->setTagLcase(on);
}

void frmMain::MDIForm_Load(const QStringList &files)
{
    // The window takes no input while it is arranged; an error dialog needs it enabled.
    auto guarded = [this](std::function<void()> step) -> mError::Step {
        return [this, step] {
            try {
                step();
            } catch (...) {
                setEnabled(true);
                throw;
            }
        };
    };
    const MainLayout layout(m_paths.iniFile());
    const QString ini = m_paths.iniFile();
    mError::runSteps(QStringLiteral("frmMain"), QStringLiteral("MDIForm_Load"), {
        guarded([&] { m_toolbars->chkSofortTags->setChecked(layout.sofortTags()); }),
        guarded([&] {
            m_toolbars->picToolbar->setMinimumHeight(twipsY(820));
            m_windowBar->clear();
        }),
        guarded([&] { m_context->LogStatBar = Setting::flag(ini, Key::LogStatBar); }),
        guarded([&] {
            if (!layout.barVisible("Main"))
                m_toolbars->tbDoc->hide();
            for (const QString &key : MainLayout::restoredTabKeys()) {
                if (!layout.barVisible(key))
                    m_toolbars->hideTab(key);
            }
        }),
        guarded([&] {
            m_output->setPaneHeight(twipsY(layout.outputHeight()));
            if (!layout.barVisible("WinBar"))
                m_windowBar->hide();
        }),
        guarded([&] {
            readOptions();
            // The options dialog announces the keys it changed; these two are kept here.
            SettingsChanges::watch(this, m_paths.iniFile(),
                                   {Key::EditorTagLCase, Key::SettingsCboLines},
                                   [this] { readOptions(); });
        }),
        guarded([&] {
            if (!layout.barVisible("StatBar"))
                m_status->hide();
        }),
        guarded([&] {
            if (const auto &fill = m_context->fileHooks().fillRecent)
                fill();
        }),
        guarded([&] {
            project().setSaved(true);
            setEnabled(false);
        }),
        guarded([&] { applyPlacement(); }),
        guarded([&] {
            show();
            showLockKeys();
            QCoreApplication::processEvents();
        }),
        guarded([&] { openStartDocuments(files); }),
        guarded([&] {
            setEnabled(true);
            // A window made while the frame was disabled does not become the active one when
            // the frame was activated meanwhile (a click during a slow load): then nothing
            // would hold the keyboard. The topmost document is activated now and takes it.
            QMdiSubWindow *w = activeWindow();
            const QList<QMdiSubWindow *> stack = m_mdi->subWindowList(QMdiArea::StackingOrder);
            if (!w && !stack.isEmpty())
                w = stack.last();
            if (!w)
                return;
            m_mdi->setActiveSubWindow(w);
            if (auto *doc = qobject_cast<frmDocument *>(w->widget()))
                doc->focusView();
            else
                w->widget()->setFocus();
        }),
        // After the documents: the explorer's Files tab starts at the active one's folder.
        guarded([&] { m_explorer->showAtStart(); }),
    });
    setEnabled(true);
    documentsChanged();
}

void frmMain::readOptions()
{
    m_context->setTagLcase(Setting::flag(m_paths.iniFile(), Key::EditorTagLCase));
    m_view->SetComboLines();
    if (m_checkWiring)
        m_checkWiring->readSettings();
}

void frmMain::applyPlacement()
{
    const MainLayout::Placement p = MainLayout(m_paths.iniFile()).placement();
    const QScreen *s = screen();
    if (s && mINI::GetINIString(m_paths.iniFile(), QStringLiteral("Windows"),
                                QStringLiteral("MainWidth"), QString()).isEmpty()) {
        // The first start: most of the screen, centred, instead of a small fixed size.
        const QRect area = s->availableGeometry();
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                        area.size() * 0.8, area));
    } else {
        move(twipsX(p.left), twipsY(p.top));
        resize(twipsX(p.width), twipsY(p.height));
    }
    if (p.state == MainLayout::Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (!MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    MDIForm_Unload();
    event->accept();
}

bool frmMain::MDIForm_QueryUnload()
{
    // The session is what is open as the user asks to end, before any window closes.
    if (m_files) {
        Session::State session;
        const QList<frmDocument *> docs = m_files->documents();
        for (frmDocument *d : docs) {
            if (d->Filename().isEmpty())
                continue;
            if (d == m_files->activeDocument())
                session.active = int(session.documents.size());
            session.documents.append({d->Filename(), d->htmText()->caretLine()});
        }
        session.project = project().name();
        mError::runIgnoring({[&] { Session::write(m_paths.iniFile(), session); }});
    }
    // Several modified documents are asked about once; a single one asks its own question,
    // and Cancel keeps that one while the others close.
    if (m_files && !m_files->askOnceForModified(m_files->documents()))
        return false;
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow *w : documentWindows())
        windows.append(w);
    for (const auto &w : std::as_const(windows)) {
        if (w)
            mError::runIgnoring({[&] { w->close(); }});
    }
    if (!askSaveProject())
        return false;
    // The program never ends while a document window stays open.
    for (QMdiSubWindow *w : documentWindows()) {
        bool closed = false;
        mError::runIgnoring({[&] { closed = w->close(); }});
        if (!closed)
            return false;
    }
    return true;
}

void frmMain::MDIForm_Unload()
{
    m_unloaded = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const MainLayout layout(m_paths.iniFile());
    mError::runIgnoring({
        [&] { m_explorer->unloading(); },
        [&] { m_workspace.deleteTempFiles(); },
        [&] {
            for (QMdiSubWindow *w : m_mdi->subWindowList())
                w->close();
        },
        [&] {
            // The "Special Character" window writes its place when it closes.
            if (auto *specChar = findChild<frmSpecChar *>())
                specChar->close();
        },
        [&] {
            // Every other window of ours (the help window, tool windows) goes with the main
            // window; one left open would keep the program running without it.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w != this && w->isVisible())
                    w->close();
            }
        },
        [] { mCodeMax::UnregisterCommands(); },
        [&] {
            // The macros were read with the first document; without one there is nothing
            // recorded, and writing would wipe the file.
            if (m_workspace.NewDocCount() > 0)
                mCodeMax::SaveMacros(m_paths);
        },
        [&] {
            MainLayout::Placement p;
            p.state = isMinimized()   ? MainLayout::Minimized
                      : isMaximized() ? MainLayout::Maximized
                                      : MainLayout::Normal;
            p.left = Twips::fromPixels(x(), logicalDpiX());
            p.top = Twips::fromPixels(y(), logicalDpiY());
            p.width = Twips::fromPixels(width(), logicalDpiX());
            p.height = Twips::fromPixels(height(), logicalDpiY());
            layout.writePlacement(p, Twips::fromPixels(m_output->paneHeight(), logicalDpiY()),
                                  m_toolbars->chkSofortTags->isChecked());
        },
        [] { ErrPtnr::release(); },
    });
    QGuiApplication::restoreOverrideCursor();
}

void frmMain::openStartDocuments(const QStringList &files)
{
    if (const auto &start = m_context->fileHooks().startDocuments)
        start(files);
}

void frmMain::onWindowActivated(QMdiSubWindow *window)
{
    if (window) {
        m_windowBar->select(window->windowTitle());
        // The window menu of a document brings keys of its own (Ctrl+W, Ctrl+F4) that are the
        // main window's commands here.
        if (QMenu *system = window->systemMenu()) {
            for (QAction *a : system->actions())
                a->setShortcuts({});
        }
    }
    ListWindows();
    documentsChanged();
}

void frmMain::documentsChanged()
{
    m_commands->refreshAll();
}

QList<QMdiSubWindow *> frmMain::documentWindows() const
{
    return m_context->documentWindows();
}

QStringList frmMain::captions() const
{
    return m_context->captions();
}

QMdiSubWindow *frmMain::activeWindow() const
{
    return m_context->activeWindow();
}

QString frmMain::activeCaption() const
{
    return m_context->activeCaption();
}

QMdiSubWindow *frmMain::findWindow(const QString &caption) const
{
    return m_context->findWindow(caption);
}

void frmMain::activateCaption(const QString &caption)
{
    m_context->activateCaption(caption);
}

void frmMain::LoopDocs(int loop)
{
    m_windows->LoopDocs(loop);
}

void frmMain::ListWindows()
{
    m_windows->ListWindows();
}
