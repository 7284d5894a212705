// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/frmDock.h"

#include "app/AppPaths.h"
#include "app/MainLayout.h"
#include "app/mINI.h"
#include "documents/RecentFiles.h"
#include "explorer/CodeList.h"
#include "explorer/DiskBrowser.h"
#include "explorer/ExplorerPreview.h"
#include "explorer/ProjectTree.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "projects/DesktopHandlers.h"
#include "projects/ExplorerRules.h"
#include "projects/mDateien.h"
#include "templates/TemplateStore.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMimeDatabase>
#include <QProcess>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

using ExplorerRules::Side;
using Insert = ExplorerHost::Insert;
using Folder = ExplorerHost::Folder;

namespace {

Qt::DockWidgetArea areaOf(int side)
{
    switch (side) {
    case Side::Top: return Qt::TopDockWidgetArea;
    case Side::Bottom: return Qt::BottomDockWidgetArea;
    case Side::Right: return Qt::RightDockWidgetArea;
    default: return Qt::LeftDockWidgetArea;
    }
}

void alreadyMember(const QString &path)
{
    Prompter::instance().message(
        "The File '" + path + "' is already a member of the project.", Prompter::Critical,
        Prompter::OkOnly);
}

} // namespace

frmDock::frmDock(ExplorerHost &host, QMainWindow *main)
    : QDockWidget(QStringLiteral("Explorer - [Files]"), main), m_host(host), m_main(main)
{
    setObjectName(QStringLiteral("frmDock"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_toolbar = new QToolBar(body);
    m_toolbar->setObjectName(QStringLiteral("tbProj"));
    m_toolbar->setIconSize(QSize(16, 16));
    layout->addWidget(m_toolbar);

    m_tabs = new QTabWidget(body);
    m_tabs->setObjectName(QStringLiteral("tabEx"));
    m_tabs->setDocumentMode(true);
    m_disk = new DiskBrowser(m_tabs);
    m_tree = new ProjectTree(m_tabs);
    m_code = new CodeList(m_tabs);
    m_preview = new ExplorerPreview(m_tabs);
    m_tabs->addTab(m_disk, QStringLiteral("Files"));
    m_tabs->addTab(m_tree, QStringLiteral("Project"));
    m_tabs->addTab(m_code, QStringLiteral("Code"));
    m_tabs->addTab(m_preview, QStringLiteral("Preview"));
    const QStringList keys{"Win", "Proj", "Code", "Preview"};
    for (int i = 0; i < keys.size(); ++i)
        m_tabs->tabBar()->setTabData(i, keys.at(i));
    layout->addWidget(m_tabs, 1);
    setWidget(body);

    buildToolbar();
    buildContextMenu();

    m_tree->dragText = [this](const QString &key) { return m_host.dragText(key); };
    m_disk->fileList()->dragText = [this](const QString &file) { return m_host.dragText(file); };
    m_code->dragText = [this](const QString &path) -> QString {
        if (!m_host.hasDocument())
            return QString();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    connect(m_tabs, &QTabWidget::currentChanged, this, &frmDock::onTabChanged);
    // A drop changed a document: the main window's commands follow.
    const auto dragEnded = [this] { m_host.updateItems(); };
    connect(m_tree, &ProjectTree::dragEnded, this, dragEnded);
    connect(m_code, &CodeList::dragEnded, this, dragEnded);
    connect(m_disk->fileList(), &FileListView::dragEnded, this, dragEnded);
    connect(m_tree, &ProjectTree::filesDropped, this, &frmDock::filesDroppedOnTree);
    connect(m_tree, &ProjectTree::hoveredKey, this,
            [this](const QString &key) { m_host.setBrowserPanel(key); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] {
        if (clickCounts(false)) InsertTVProjFile();
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (clickCounts(true)) InsertTVProjFile();
    });
    connect(m_disk, &DiskBrowser::fileClicked, this, [this] {
        if (clickCounts(false)) InsertFFile();
    });
    connect(m_disk, &DiskBrowser::fileDoubleClicked, this, [this] {
        if (clickCounts(true)) InsertFFile();
    });
    // The code list always inserts, on the click the settings choose.
    connect(m_code, &QListWidget::itemClicked, this, [this] {
        if (clickCounts(false)) InsertCodeFile();
    });
    connect(m_code, &QListWidget::itemDoubleClicked, this, [this] {
        if (clickCounts(true)) InsertCodeFile();
    });
    auto *refresh = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5), this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, &frmDock::refreshList);
}

QString frmDock::ini(const char *key, const char *fallback) const
{
    return mINI::GetINIString(m_host.appPaths().iniFile(), QStringLiteral("Explorer"),
                              QString::fromLatin1(key), QString::fromLatin1(fallback));
}

bool frmDock::clickCounts(bool doubleClick) const
{
    const bool single = ini("OpenOp", "0").trimmed().toInt() == 1;
    return doubleClick != single;
}

int frmDock::pixels(int twips, Qt::Orientation o) const
{
    return MainLayout::twipsToPixels(
        twips, o == Qt::Horizontal ? m_main->logicalDpiX() : m_main->logicalDpiY());
}

int frmDock::twips(int px, Qt::Orientation o) const
{
    return MainLayout::pixelsToTwips(
        px, o == Qt::Horizontal ? m_main->logicalDpiX() : m_main->logicalDpiY());
}

// --- Toolbar and menus ----------------------------------------------------------------------

void frmDock::buildToolbar()
{
    auto add = [this](const QString &key, const QString &tip, QStyle::StandardPixmap icon) {
        QAction *a = m_toolbar->addAction(style()->standardIcon(icon), tip);
        a->setObjectName(key);
        a->setToolTip(tip);
        return a;
    };
    connect(add("New", "Add this File to the Project", QStyle::SP_FileDialogNewFolder),
            &QAction::triggered, this, [this] { cmdNew(); });
    m_toolbar->addSeparator();

    m_dirsMenu = new QMenu(this);
    const struct {
        const char *key;
        const char *caption;
        Folder folder;
    } dirs[] = {{"dirroot", "Root Directory", Folder::Root},
                {"dirpic", "Pictures Directory", Folder::Pictures},
                {"dircss", "CSS Directory", Folder::Css},
                {"dirjs", "JavaScript Directory", Folder::Js}};
    for (const auto &d : dirs) {
        QAction *a = m_dirsMenu->addAction(QString::fromLatin1(d.caption));
        a->setObjectName(QString::fromLatin1(d.key));
        a->setData(int(d.folder));
        const Folder folder = d.folder;
        connect(a, &QAction::triggered, this, [this, folder] { jumpTo(folder); });
    }
    connect(m_dirsMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction *a : m_dirsMenu->actions())
            a->setEnabled(!m_host.projectFolder(Folder(a->data().toInt())).isEmpty());
    });
    QAction *dirsAction = add("Dirs", "Directories", QStyle::SP_DirIcon);
    dirsAction->setMenu(m_dirsMenu);
    connect(dirsAction, &QAction::triggered, this, [this] { jumpTo(Folder::Root); });
    if (auto *b = qobject_cast<QToolButton *>(m_toolbar->widgetForAction(dirsAction)))
        b->setPopupMode(QToolButton::MenuButtonPopup);

    connect(add("Open", "Open", QStyle::SP_DialogOpenButton), &QAction::triggered, this,
            [this] { cmdOpen(); });
    connect(add("DefApp", "Open with default Application", QStyle::SP_DesktopIcon),
            &QAction::triggered, this, [this] { cmdDefApp(); });
    m_toolbar->addSeparator();
    connect(add("SaveAs", "Save as", QStyle::SP_DialogSaveButton), &QAction::triggered, this,
            [this] { cmdSaveAs(); });
    m_toolbar->addSeparator();
    connect(add("Remove", "Delete File", QStyle::SP_TrashIcon), &QAction::triggered, this,
            [this] { cmdRemove(); });
    m_toolbar->addSeparator();

    m_pasteMenu = new QMenu(this);
    const struct {
        const char *key;
        const char *caption;
        Insert kind;
    } pastes[] = {{"link", "Insert as Link", Insert::Link},
                  {"picture", "Insert as Picture", Insert::Picture},
                  {"css", "Insert as CSS", Insert::Css},
                  {"js", "Insert as JavaScript", Insert::Js},
                  {nullptr, nullptr, Insert::Default},
                  {"onlyname", "Insert only Filename", Insert::OnlyName},
                  {nullptr, nullptr, Insert::Default},
                  {"default", "Insert as default", Insert::Default}};
    for (const auto &p : pastes) {
        if (!p.key) {
            m_pasteMenu->addSeparator();
            continue;
        }
        QAction *a = m_pasteMenu->addAction(QString::fromLatin1(p.caption));
        a->setObjectName(QString::fromLatin1(p.key));
        const Insert kind = p.kind;
        connect(a, &QAction::triggered, this, [this, kind] { PasteAs(kind); });
    }
    connect(m_pasteMenu, &QMenu::aboutToShow, this, [this] {
        const bool can = m_host.hasDocument() && !currentFile().isEmpty();
        for (QAction *a : m_pasteMenu->actions())
            a->setEnabled(can);
    });
    QAction *paste = add("Paste", "Insert", QStyle::SP_ArrowRight);
    paste->setMenu(m_pasteMenu);
    connect(paste, &QAction::triggered, this, [this] { PasteAsDefault(); });
    if (auto *b = qobject_cast<QToolButton *>(m_toolbar->widgetForAction(paste)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    toolAction("SaveAs")->setEnabled(false);
}

void frmDock::buildContextMenu()
{
    // The toolbar's commands, by the list under the mouse.
    m_context = new QMenu(this);
    m_context->setObjectName(QStringLiteral("mnuExplorer"));
    auto item = [this](const char *name, const QString &caption, std::function<void()> f) {
        QAction *a = m_context->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, std::move(f));
        return a;
    };
    item("ctxOpen", QStringLiteral("Open"), [this] { cmdOpen(); });
    item("ctxDefApp", QStringLiteral("Open with default Application"), [this] { cmdDefApp(); });
    item("ctxOpenWith", QStringLiteral("Open with..."), [this] {
        const QString file = currentFile();
        if (file.isEmpty())
            return;
        const auto program = Prompter::instance().text(
            QStringLiteral("Open with"),
            "The program that opens '" + mDateien::ExtractFilename(file) + "':", QString());
        if (!program || program->trimmed().isEmpty())
            return;
        QStringList args = QProcess::splitCommand(*program);
        const QString exe = args.takeFirst();
        args.append(file);
        if (!QProcess::startDetached(exe, args))
            Prompter::instance().message("The program '" + exe + "' could not be started.",
                                         Prompter::Critical, Prompter::OkOnly);
    });
    m_context->addSeparator();
    item("ctxNew", QStringLiteral("Add to Project"), [this] { cmdNew(); });
    item("ctxSaveAs", QStringLiteral("Save as..."), [this] { cmdSaveAs(); });
    item("ctxRemove", QStringLiteral("Delete File"), [this] { cmdRemove(); });
    m_context->addSeparator();
    QMenu *insert = m_context->addMenu(QStringLiteral("Insert"));
    insert->addActions(m_pasteMenu->actions());
    connect(insert, &QMenu::aboutToShow, m_pasteMenu, &QMenu::aboutToShow);
    m_context->addSeparator();
    item("ctxRefresh", QStringLiteral("Refresh\tShift+F5"), [this] { refreshList(); });

    connect(m_context, &QMenu::aboutToShow, this, [this] {
        const bool project = currentTab() == ProjectTab;
        const bool file = !currentFile().isEmpty();
        m_context->findChild<QAction *>(QStringLiteral("ctxOpen"))->setEnabled(
            project ? m_tree->selectedIsFile() : file);
        for (const char *name : {"ctxDefApp", "ctxOpenWith"})
            m_context->findChild<QAction *>(QString::fromLatin1(name))->setEnabled(file);
        m_context->findChild<QAction *>(QStringLiteral("ctxNew"))->setEnabled(project || file);
        m_context->findChild<QAction *>(QStringLiteral("ctxNew"))->setText(
            project ? QStringLiteral("Add to Project...") : QStringLiteral("Add to Project"));
        QAction *saveAs = m_context->findChild<QAction *>(QStringLiteral("ctxSaveAs"));
        saveAs->setVisible(project);
        saveAs->setText(m_tree->selectedIsRoot() ? QStringLiteral("Save Project as...")
                                                 : QStringLiteral("Save as..."));
        saveAs->setEnabled(m_tree->selectedIsRoot() || m_tree->selectedIsFile());
        QAction *remove = m_context->findChild<QAction *>(QStringLiteral("ctxRemove"));
        remove->setText(!project                  ? QStringLiteral("Delete File")
                        : m_tree->selectedIsRoot() ? QStringLiteral("New Project")
                                                   : QStringLiteral("Remove from Project"));
        remove->setEnabled(project ? m_tree->selectedIsRoot() || m_tree->selectedIsFile()
                                   : file);
        m_context->findChild<QAction *>(QStringLiteral("ctxRefresh"))->setEnabled(!project);
    });
    auto popup = [this](QWidget *view) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &p) {
            m_context->popup(view->mapToGlobal(p));
        });
    };
    popup(m_tree);
    popup(m_disk->fileList());
}

QAction *frmDock::toolAction(const QString &key) const
{
    for (QAction *a : m_toolbar->actions()) {
        if (a->objectName() == key)
            return a;
    }
    return nullptr;
}

// --- Start, tabs, caption -------------------------------------------------------------------

void frmDock::start()
{
    const QStringList recent = RecentFiles::Read(m_host.appPaths().iniFile());
    m_disk->setPattern(ExplorerRules::StartPattern(ini("LastType", "0").trimmed().toInt() != 0,
                                                   ini("DefExt", "0").trimmed().toInt(),
                                                   recent.value(0)));
    QString folder = ini("DefPath", "");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = m_host.appPaths().programDir();
    m_disk->setFolder(folder);
    m_tree->ClearProj(ExplorerRules::RootText(m_host.projectName()),
                      m_host.projectName().isEmpty() ? QStringLiteral("New Project")
                                                     : m_host.projectName());
    m_tree->addFiles(m_host.projectMembers());
    for (const QString &caption : m_host.captions())
        AddFile(caption);
    m_tabs->setCurrentIndex(FilesTab);
    onTabChanged(FilesTab);
}

void frmDock::selectTab(Tab tab)
{
    m_tabs->setCurrentIndex(tab);
}

frmDock::Tab frmDock::currentTab() const
{
    return Tab(m_tabs->currentIndex());
}

void frmDock::onTabChanged(int index)
{
    QAction *newAction = toolAction("New");
    QAction *remove = toolAction("Remove");
    toolAction("SaveAs")->setEnabled(index == ProjectTab);
    switch (index) {
    case FilesTab:
        remove->setToolTip(QStringLiteral("Delete File"));
        newAction->setToolTip(QStringLiteral("Add this file to the Project"));
        m_toolbar->setEnabled(true);
        m_lastListTab = FilesTab;
        break;
    case ProjectTab:
        remove->setToolTip(QStringLiteral("Remove from Project"));
        newAction->setToolTip(QStringLiteral("Add to Project"));
        m_toolbar->setEnabled(true);
        m_lastListTab = ProjectTab;
        break;
    case CodeTab:
        if (m_code->count() == 0)
            FillCodeList();
        m_toolbar->setEnabled(false);
        m_lastListTab = CodeTab;
        break;
    case PreviewTab: {
        m_toolbar->setEnabled(false);
        const QString file = m_lastListTab == FilesTab ? m_disk->selectedFile()
                             : m_lastListTab == ProjectTab
                                 ? (m_tree->selectedIsFile() ? m_tree->selectedKey() : QString())
                                 : m_code->selectedPath();
        if (!file.isEmpty())
            m_host.setBrowserPanel(QStringLiteral("Preview from ") + file);
        m_preview->showFile(file);
        break;
    }
    default:
        break;
    }
    if (index != PreviewTab)
        m_host.setBrowserPanel(QString());
    updateCaption();
}

void frmDock::updateCaption()
{
    QString part;
    switch (currentTab()) {
    case FilesTab: part = QStringLiteral("Files"); break;
    case ProjectTab:
        part = m_host.projectName().isEmpty() ? QStringLiteral("Project")
                                              : mDateien::ExtractFilename(m_host.projectName());
        break;
    case CodeTab: part = QStringLiteral("Code"); break;
    case PreviewTab: part = QStringLiteral("Preview"); break;
    }
    setWindowTitle(QStringLiteral("Explorer - [") + part + u']');
}

void frmDock::FillCodeList()
{
    Hourglass hourglass;
    TemplateStore store = TemplateStore::scripts(m_host.appPaths());
    store.seed();
    QStringList paths;
    for (const TemplateStore::Entry &e : store.list())
        paths.append(e.path);
    m_code->fill(paths);
}

void frmDock::refreshList()
{
    switch (currentTab()) {
    case FilesTab: m_disk->refresh(); break;
    case CodeTab: FillCodeList(); break;
    default: break;
    }
}

// --- The project tree ----------------------------------------------------------------------

void frmDock::AddFile(const QString &path)
{
    m_tree->AddFile(path);
}

void frmDock::RemoveNode(const QString &key)
{
    m_tree->RemoveNode(key);
}

void frmDock::ClearProj()
{
    m_tree->ClearProj(QStringLiteral("New Project"), QStringLiteral("New Project"));
    updateCaption();
}

void frmDock::projectLoaded(const QString &file, const QStringList &members,
                            const std::function<void(qsizetype)> &progress)
{
    // The tree is hidden while it fills: every added row would be laid out otherwise.
    m_tree->setUpdatesEnabled(false);
    m_tree->ClearProj(ExplorerRules::RootText(file), file);
    m_tree->addFiles(members, progress);
    m_tree->setCurrentItem(m_tree->root());
    m_tree->setUpdatesEnabled(true);
    m_tree->scrollToItem(m_tree->root());
    selectTab(ProjectTab);
    updateCaption();
}

void frmDock::projectSaved(const QString &file)
{
    if (m_tree->root()->data(0, ProjectTree::TagRole).toString().compare(
            file, Qt::CaseInsensitive) != 0)
        m_tree->setRoot(ExplorerRules::RootText(file), file);
    updateCaption();
}

void frmDock::filesDroppedOnTree(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile())
            Prompter::instance().message(
                "The File '" + path + "' can't be added to the Project.", Prompter::Critical,
                Prompter::OkOnly);
        else if (m_tree->hasNode(path))
            alreadyMember(path);
        else
            addToProject(path);
    }
}

void frmDock::addToProject(const QString &path)
{
    // The host files the node in the tree as it adds the member.
    m_host.addProjFile(path);
    if (!m_tree->hasNode(path))
        m_tree->AddFile(path);
}

// --- Commands ------------------------------------------------------------------------------

QString frmDock::currentFile() const
{
    switch (currentTab()) {
    case FilesTab: return m_disk->selectedFile();
    case ProjectTab: return m_tree->selectedIsFile() ? m_tree->selectedKey() : QString();
    default: return QString();
    }
}

void frmDock::cmdNew()
{
    if (currentTab() == FilesTab) {
        const QString file = m_disk->selectedFile();
        if (file.isEmpty())
            return;
        if (m_tree->hasNode(file))
            alreadyMember(file);
        else
            addToProject(file);
    } else if (currentTab() == ProjectTab) {
        Prompter::FileRequest request;
        request.title = QStringLiteral("Add File");
        request.filter = QStringLiteral("All Files (*)");
        request.multiSelect = true;
        for (const QString &file : Prompter::instance().openFiles(request)) {
            if (m_tree->hasNode(file))
                alreadyMember(file);
            else
                addToProject(file);
        }
    }
    m_host.focusEditor();
}

void frmDock::cmdOpen()
{
    if (currentTab() == FilesTab) {
        const QString file = m_disk->selectedFile();
        if (!file.isEmpty())
            m_host.openFile(file);
    } else if (currentTab() == ProjectTab && m_tree->selectedIsFile()) {
        const QString key = m_tree->selectedKey();
        // A path opens (or activates) its document; a caption of a new document activates it.
        if (QFileInfo(key).isAbsolute())
            m_host.openFile(key);
        else
            m_host.activateCaption(key);
    }
    m_host.focusEditor();
}

void frmDock::cmdDefApp()
{
    const QString file = currentFile();
    if (!file.isEmpty())
        openWithDefault(file);
}

void frmDock::openWithDefault(const QString &path)
{
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(path);
    QStringList names{type.name()};
    names.append(type.allAncestors());
    if (DesktopHandlers::hasHandler(names) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // No program is registered for this type: ask for one.
    const auto program = Prompter::instance().text(
        QStringLiteral("Open with"),
        "No program is set up to open files of the type '" + type.comment()
            + "'.\nThe program that opens '" + mDateien::ExtractFilename(path) + "':",
        QString());
    if (!program || program->trimmed().isEmpty())
        return;
    QStringList args = QProcess::splitCommand(*program);
    const QString exe = args.takeFirst();
    args.append(path);
    if (!QProcess::startDetached(exe, args))
        Prompter::instance().message("The program '" + exe + "' could not be started.",
                                     Prompter::Critical, Prompter::OkOnly);
}

void frmDock::saveProjectAs()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save Project as");
    request.filter = QStringLiteral("Pennimore Projects (*.pmp)");
    QString name = Prompter::instance().saveFile(request);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pmp");
    m_host.saveProject(name);
}

void frmDock::cmdSaveAs()
{
    if (currentTab() != ProjectTab)
        return;
    if (m_tree->selectedIsRoot()) {
        saveProjectAs();
    } else if (m_tree->selectedIsFile()) {
        const QString key = m_tree->selectedKey();
        if (m_host.hasDocument() && m_host.activeCaption() == key) {
            m_host.saveActiveAs();
        } else {
            Prompter::FileRequest request;
            request.title = QStringLiteral("Save as");
            request.filter = QStringLiteral("All Files (*)");
            const QString name = Prompter::instance().saveFile(request);
            if (name.isEmpty() || name == key)
                return;
            if (QFileInfo::exists(name) || !QFile::rename(key, name)) {
                Prompter::instance().message(
                    "The File '" + key + "' can't be moved to '" + name + "'.",
                    Prompter::Critical, Prompter::OkOnly);
                return;
            }
            m_tree->RemoveNode(key);
            m_host.removeProjFile(key);
            addToProject(name);
        }
    }
    m_host.focusEditor();
}

void frmDock::cmdRemove()
{
    Prompter &ask = Prompter::instance();
    if (currentTab() == FilesTab) {
        const QString file = m_disk->selectedFile();
        if (file.isEmpty())
            return;
        if (ask.message("Do you want to move '" + file + "' to the trash?",
                        Prompter::Question, Prompter::YesNo) != Prompter::Yes)
            return;
        if (!mDateien::RecycleFile(file))
            ask.message("The File '" + file + "' can't be moved to the trash.",
                        Prompter::Critical, Prompter::OkOnly);
    } else if (currentTab() == ProjectTab) {
        if (m_tree->selectedIsRoot()) {
            if (ask.message(QStringLiteral("Do you want to close this project and start a new "
                                           "one?\nEvery document window will be closed."),
                            Prompter::Question, Prompter::YesNo) != Prompter::Yes)
                return;
            if (!m_host.newProject())
                return;
            ClearProj();
            selectTab(ProjectTab);
            m_host.updateItems();
        } else if (m_tree->selectedIsFile()) {
            const QString key = m_tree->selectedKey();
            if (m_host.captions().contains(key) && !m_host.closeDocument(key))
                return;
            // A document that was never saved took itself out as it closed.
            if (m_tree->hasNode(key)) {
                m_host.removeProjFile(key);
                m_tree->RemoveNode(key);
            }
        }
    }
    m_host.focusEditor();
}

void frmDock::jumpTo(Folder folder)
{
    const QString dir = m_host.projectFolder(folder);
    if (dir.isEmpty())
        return;
    m_disk->setFolder(dir);
    selectTab(FilesTab);
}

void frmDock::PasteAs(Insert kind)
{
    const QString file = currentFile();
    if (file.isEmpty() || !m_host.hasDocument())
        return;
    m_host.insertFile(kind, file);
    m_host.focusEditor();
}

void frmDock::InsertFFile()
{
    if (ini("ExOption", "0").trimmed().toInt() != 0)
        PasteAsDefault();
    else if (!m_disk->selectedFile().isEmpty())
        m_host.openFile(m_disk->selectedFile());
}

void frmDock::InsertTVProjFile()
{
    if (ini("ExOption", "0").trimmed().toInt() != 0)
        PasteAsDefault();
    else if (m_tree->selectedIsFile())
        cmdOpen();
}

void frmDock::InsertCodeFile()
{
    const QString path = m_code->selectedPath();
    if (path.isEmpty() || !m_host.hasDocument() || !QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_host.insertText(QString::fromUtf8(file.readAll()));
    m_host.focusEditor();
}

// --- Docking -------------------------------------------------------------------------------

int frmDock::side() const
{
    if (isFloating())
        return Side::Floating;
    switch (m_main->dockWidgetArea(const_cast<frmDock *>(this))) {
    case Qt::TopDockWidgetArea: return Side::Top;
    case Qt::BottomDockWidgetArea: return Side::Bottom;
    case Qt::RightDockWidgetArea: return Side::Right;
    default: return Side::Left;
    }
}

void frmDock::Dock(int where)
{
    if (where == Side::Floating) {
        setFloating(true);
        show();
        return;
    }
    const bool across = where == Side::Left || where == Side::Right;
    const Qt::Orientation o = across ? Qt::Horizontal : Qt::Vertical;
    int size = across ? pixels(ini("ExWidth", "3000").trimmed().toInt(), o)
                      : pixels(ini("ExHeight", "7000").trimmed().toInt(), o);
    // Never more than half of the main window.
    const int half = (across ? m_main->width() : m_main->height()) / 2;
    size = qBound(40, size, qMax(40, half));
    m_main->addDockWidget(areaOf(where), this);
    setFloating(false);
    show();
    m_main->resizeDocks({this}, {size}, o);
}

void frmDock::restorePlace()
{
    if (ini("ExDocked", "1").trimmed().toInt() != 0) {
        Dock(ExplorerRules::SideOf(ini("AlignEx", "3").trimmed().toInt()));
        return;
    }
    const QPoint origin = m_main->geometry().topLeft();
    setFloating(true);
    setGeometry(QRect(origin + QPoint(pixels(ini("ExLeft", "10").toInt(), Qt::Horizontal),
                                      pixels(ini("ExTop", "10").toInt(), Qt::Vertical)),
                      QSize(pixels(ini("ExWidth", "3000").toInt(), Qt::Horizontal),
                            pixels(ini("ExHeight", "7000").toInt(), Qt::Vertical))));
    show();
}

void frmDock::savePlace(bool show)
{
    const QString file = m_host.appPaths().iniFile();
    const QString section = QStringLiteral("Explorer");
    auto write = [&](const char *key, const QString &value) {
        mINI::WriteINI(file, section, QString::fromLatin1(key), value);
    };
    if (ini("PrevPath", "0").trimmed().toInt() != 0 && !m_disk->currentFolder().isEmpty())
        write("DefPath", m_disk->currentFolder());
    const int where = side();
    if (where == Side::Floating) {
        const QPoint at = geometry().topLeft() - m_main->geometry().topLeft();
        write("ExDocked", QStringLiteral("0"));
        write("ExHeight", QString::number(twips(height(), Qt::Vertical)));
        write("ExWidth", QString::number(twips(width(), Qt::Horizontal)));
        write("ExLeft", QString::number(twips(at.x(), Qt::Horizontal)));
        write("ExTop", QString::number(twips(at.y(), Qt::Vertical)));
    } else {
        write("AlignEx", QString::number(where));
        if (where == Side::Left || where == Side::Right)
            write("ExWidth", QString::number(twips(width(), Qt::Horizontal)));
        else
            write("ExHeight", QString::number(twips(height(), Qt::Vertical)));
        write("ExDocked", QStringLiteral("1"));
    }
    write("Show", show ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmDock::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}
