// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/frmDock.h"
#include "base/SafeFile.h"

#include "base/AppPaths.h"
#include "base/Twips.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/RecentFiles.h"
#include "explorer/CodeList.h"
#include "explorer/DiskBrowser.h"
#include "explorer/ExplorerPreview.h"
#include "explorer/ProjectTree.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "projects/ExplorerRules.h"
#include "base/mDateien.h"
#include "templates/TemplateStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMainWindow>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

// The constructor builds the body, a toolbar above four tabs, and gives the three lists their drag
// texts through the host. It then routes each list's clicks to the insert commands. buildToolbar
// has to run before buildContextMenu, because the context menu's Insert submenu takes its actions
// from m_pasteMenu, which buildToolbar creates.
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
    // Each tab's data holds a short key, in the same order as the Tab enum's indices 0 to 3;
    // "Proj", for example, sits on index 1, which is ProjectTab.
    const QStringList keys{"Win", "Proj", "Code", "Preview"};
    for (int i = 0; i < keys.size(); ++i)
        m_tabs->tabBar()->setTabData(i, keys.at(i));
    layout->addWidget(m_tabs, 1);
    setWidget(body);

    buildToolbar();
    buildContextMenu();

    // The tree and the disk list both ask the host for the text a dragged file carries; an empty
    // answer starts no drag.
    m_tree->dragText = [this](const QString &key) { return m_host.dragText(key); };
    m_disk->fileList()->dragText = [this](const QString &file) { return m_host.dragText(file); };
    // The code list drags the snippet file's whole text, decoded as UTF-8. With no document open,
    // or when SafeFile::read fails, it returns an empty string instead.
    m_code->dragText = [this](const QString &path) -> QString {
        if (!m_host.hasDocument())
            return QString();
        QByteArray bytes;
        SafeFile::Error error;
        return SafeFile::read(path, &bytes, &error) ? QString::fromUtf8(bytes) : QString();
    };

    connect(m_tabs, &QTabWidget::currentChanged, this, &frmDock::onTabChanged);
    // A drop changed a document: the main window's commands follow.
    const auto dragEnded = [this] { m_host.updateItems(); };
    connect(m_tree, &ProjectTree::dragEnded, this, dragEnded);
    connect(m_code, &CodeList::dragEnded, this, dragEnded);
    connect(m_disk->fileList(), &FileListView::dragEnded, this, dragEnded);
    connect(m_tree, &ProjectTree::filesDropped, this, &frmDock::filesDroppedOnTree);
    // The tree sends an empty key when the mouse leaves every file node, so the host's browser
    // panel is cleared then.
    connect(m_tree, &ProjectTree::hoveredKey, this,
            [this](const QString &key) { m_host.setBrowserPanel(key); });
    // Both the single and the double click signals are connected, and clickCounts lets only one of
    // them through, so each gesture runs InsertTVProjFile at most once.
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
}

// The ShortcutOverride for Shift+F5 is accepted so the dock, not a main-window shortcut, gets the
// key. Only the KeyPress that follows calls refreshList, so one press refreshes once.
bool frmDock::event(QEvent *event)
{
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (override || event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be exactly Shift, so Ctrl+Shift+F5 falls through to
        // QDockWidget::event.
        if (key->key() == Qt::Key_F5 && key->modifiers() == Qt::ShiftModifier) {
            event->accept();
            if (!override)
                refreshList();
            return true;
        }
    }
    return QDockWidget::event(event);
}

QString frmDock::settingsFile() const { return m_host.appPaths().iniFile(); }

// With ExplorerOpenOp at 1, single is true: a single click (doubleClick false) gives true and a
// double click gives false. Any other value makes only double clicks count.
bool frmDock::clickCounts(bool doubleClick) const
{
    const bool single = Setting::number(settingsFile(), Key::ExplorerOpenOp) == 1;
    return doubleClick != single;
}

// Twips are converted with the main window's logical DPI of the asked axis, and twips() does the
// reverse with the same DPI.
int frmDock::pixels(int twips, Qt::Orientation o) const
{
    return Twips::toPixels(
        twips, o == Qt::Horizontal ? m_main->logicalDpiX() : m_main->logicalDpiY());
}

int frmDock::twips(int px, Qt::Orientation o) const
{
    return Twips::fromPixels(
        px, o == Qt::Horizontal ? m_main->logicalDpiX() : m_main->logicalDpiY());
}

// --- Start, tabs, caption -------------------------------------------------------------------

void frmDock::start()
{
    // The first recent file feeds StartPattern; value(0) yields an empty string when the list is
    // empty.
    const QStringList recent = RecentFiles::Read(m_host.appPaths().iniFile());
    m_disk->setPattern(ExplorerRules::StartPattern(Setting::flag(settingsFile(),
                                                                 Key::ExplorerLastType),
                                                   Setting::number(settingsFile(),
                                                                   Key::ExplorerDefExt),
                                                   recent.value(0)));
    // The active document's folder, else the folder left last time, else home; the
    // program folder holds nothing of the user's.
    QString folder;
    const QString active = m_host.activeCaption();
    // The isFile check skips the caption of a document that was never saved, since that caption is
    // no path on disk.
    if (!active.isEmpty() && QFileInfo(active).isFile())
        folder = QFileInfo(active).absolutePath();
    if (folder.isEmpty())
        folder = Setting::text(settingsFile(), Key::ExplorerDefPath);
    // A folder setting that is empty, that names no existing directory, or that equals the program
    // folder all fall back to the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()
        || QDir(folder) == QDir(m_host.appPaths().programDir()))
        folder = QDir::homePath();
    m_disk->setFolder(folder);
    // With no project name, the root's tag is "New Project", the same tag ClearProj() gives.
    m_tree->ClearProj(ExplorerRules::RootText(m_host.projectName()),
                      m_host.projectName().isEmpty() ? QStringLiteral("New Project")
                                                     : m_host.projectName());
    // The members are filed first, then every open document's caption; ProjectTree::AddFile
    // re-files a key that is already there, so an open member ends up filed once.
    m_tree->addFiles(m_host.projectMembers());
    for (const QString &caption : m_host.captions())
        AddFile(caption);
    // setCurrentIndex emits currentChanged only when the index changes. The Files tab was added
    // first and is already current, so onTabChanged is called directly to set the tooltips and the
    // caption.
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
    // Save as is enabled only on the Project tab; buildToolbar leaves it disabled until then.
    toolAction("SaveAs")->setEnabled(index == ProjectTab);
    switch (index) {
    case FilesTab:
        remove->setToolTip(QStringLiteral("Delete File"));
        newAction->setToolTip(QStringLiteral("Add this file to the Project"));
        m_toolbar->setEnabled(true);
        // m_lastListTab remembers the last list tab, so the Preview tab knows which list to take
        // its file from.
        m_lastListTab = FilesTab;
        break;
    case ProjectTab:
        remove->setToolTip(QStringLiteral("Remove from Project"));
        newAction->setToolTip(QStringLiteral("Add to Project"));
        m_toolbar->setEnabled(true);
        m_lastListTab = ProjectTab;
        break;
    case CodeTab:
        // The code list is filled the first time its tab is shown; Shift+F5 refills it later.
        if (m_code->count() == 0)
            FillCodeList();
        m_toolbar->setEnabled(false);
        m_lastListTab = CodeTab;
        break;
    case PreviewTab: {
        m_toolbar->setEnabled(false);
        // The preview takes the selection of the last list tab. On the Project tab only a file
        // node counts, so a selected root or group gives an empty file.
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
    // Every tab but Preview clears the host's browser panel.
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
    // The title reads "Explorer - [Files]" on the Files tab; on the Project tab it shows what
    // mDateien::ExtractFilename returns for the project name.
    setWindowTitle(QStringLiteral("Explorer - [") + part + u']');
}

void frmDock::FillCodeList()
{
    // The Hourglass object lives until the list has been filled.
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
    // Only the Files and Code tabs have a list to reload; on Project and Preview, Shift+F5 does
    // nothing.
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
    // Both the root's text and its tag are "New Project", so the root names no file until
    // projectSaved sets one.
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
    // The root is made current while updates are still off; the scroll waits until they are on
    // again.
    m_tree->setCurrentItem(m_tree->root());
    m_tree->setUpdatesEnabled(true);
    m_tree->scrollToItem(m_tree->root());
    // The Project tab may already be current, so currentChanged may not fire; updateCaption is
    // called directly to show the new project's name.
    selectTab(ProjectTab);
    updateCaption();
}

void frmDock::projectSaved(const QString &file)
{
    // The root is renamed only when its tag differs from file ignoring case, so saving again under
    // the same name leaves the node alone.
    if (m_tree->root()->data(0, ProjectTree::TagRole).toString().compare(
            file, Qt::CaseInsensitive) != 0)
        m_tree->setRoot(ExplorerRules::RootText(file), file);
    updateCaption();
}

void frmDock::filesDroppedOnTree(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Each dropped path gets its own answer: a folder or missing file is refused with a
        // message, a member is reported, and the rest are added. Dropping three folders therefore
        // shows three messages.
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

void frmDock::alreadyMember(const QString &path)
{
    Prompter::instance().message(
        "The File '" + path + "' is already a member of the project.", Prompter::Critical,
        Prompter::OkOnly);
}

void frmDock::addToProject(const QString &path)
{
    // The host files the node in the tree as it adds the member.
    m_host.addProjFile(path);
    // ProjectTree::AddFile removes and re-files a key it already holds, so the check keeps a node
    // the host has already filed from being placed again.
    if (!m_tree->hasNode(path))
        m_tree->AddFile(path);
}
