// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's toolbar tbProj, its Directories and Insert menus, and its context menu.
#include "explorer/frmDock.h"

#include "explorer/CodeList.h"
#include "explorer/DiskBrowser.h"
#include "explorer/ProjectTree.h"
#include "platform/Prompter.h"
#include "base/mDateien.h"

#include <QMenu>
#include <QProcess>
#include <QToolBar>
#include <QToolButton>

using Insert = ExplorerHost::Insert;
using Folder = ExplorerHost::Folder;

// --- Toolbar and menus ----------------------------------------------------------------------

void frmDock::buildToolbar()
{
    // The key becomes the action's objectName, which toolAction looks up ("New", "Remove",
    // "SaveAs" in onTabChanged). The tip serves as both text and tooltip.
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
    // Each row gives the entry's objectName, its caption and the folder, stored as int data so
    // that aboutToShow can read it back.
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
    // Each time the menu opens, an entry is enabled only while the host gives a non-empty path for
    // its folder.
    connect(m_dirsMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction *a : m_dirsMenu->actions())
            a->setEnabled(!m_host.projectFolder(Folder(a->data().toInt())).isEmpty());
    });
    QAction *dirsAction = add("Dirs", "Directories", QStyle::SP_DirIcon);
    dirsAction->setMenu(m_dirsMenu);
    // With MenuButtonPopup, a click on the button goes to the root folder, and its arrow opens the
    // menu.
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
    // The rows with a null key become separators, and their kind is never read. The order of the
    // rows is the order of the menu.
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
    // All the insert entries are enabled or disabled together: they need an open document and a
    // current file.
    connect(m_pasteMenu, &QMenu::aboutToShow, this, [this] {
        const bool can = m_host.hasDocument() && !currentFile().isEmpty();
        for (QAction *a : m_pasteMenu->actions())
            a->setEnabled(can);
    });
    QAction *paste = add("Paste", "Insert", QStyle::SP_ArrowRight);
    paste->setMenu(m_pasteMenu);
    // A click on the Insert button inserts the default way, and its arrow opens the menu of kinds.
    connect(paste, &QAction::triggered, this, [this] { PasteAsDefault(); });
    if (auto *b = qobject_cast<QToolButton *>(m_toolbar->widgetForAction(paste)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    // Save as starts disabled; onTabChanged enables it on the Project tab.
    toolAction("SaveAs")->setEnabled(false);
}

void frmDock::buildContextMenu()
{
    // The toolbar's commands, by the list under the mouse.
    m_context = new QMenu(this);
    m_context->setObjectName(QStringLiteral("mnuExplorer"));
    // Each entry gets its objectName, which the aboutToShow handler below uses to find it again.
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
        if (!file.isEmpty())
            openWithProgram(file, "The program that opens '" + mDateien::ExtractFilename(file)
                                      + "':");
    });
    m_context->addSeparator();
    item("ctxNew", QStringLiteral("Add to Project"), [this] { cmdNew(); });
    item("ctxSaveAs", QStringLiteral("Save as..."), [this] { cmdSaveAs(); });
    item("ctxRemove", QStringLiteral("Delete File"), [this] { cmdRemove(); });
    m_context->addSeparator();
    QMenu *insert = m_context->addMenu(QStringLiteral("Insert"));
    // The Insert submenu holds the same QAction objects as m_pasteMenu. Its aboutToShow is
    // forwarded to m_pasteMenu's, so the same enabling runs whichever menu opens.
    insert->addActions(m_pasteMenu->actions());
    connect(insert, &QMenu::aboutToShow, m_pasteMenu, &QMenu::aboutToShow);
    m_context->addSeparator();
    item("ctxRefresh", QStringLiteral("Refresh\tShift+F5"), [this] { refreshList(); });

    // The entries follow the current tab. On the Project tab with the root selected, for example,
    // the menu shows "Save Project as..." and "New Project", both enabled, while Refresh is
    // disabled.
    connect(m_context, &QMenu::aboutToShow, this, [this] {
        const bool project = currentTab() == ProjectTab;
        const bool file = !currentFile().isEmpty();
        m_context->findChild<QAction *>(QStringLiteral("ctxOpen"))->setEnabled(
            project ? m_tree->selectedIsFile() : file);
        // Opening with the default or another program needs a current file.
        for (const char *name : {"ctxDefApp", "ctxOpenWith"})
            m_context->findChild<QAction *>(QString::fromLatin1(name))->setEnabled(file);
        m_context->findChild<QAction *>(QStringLiteral("ctxNew"))->setEnabled(project || file);
        m_context->findChild<QAction *>(QStringLiteral("ctxNew"))->setText(
            project ? QStringLiteral("Add to Project...") : QStringLiteral("Add to Project"));
        QAction *saveAs = m_context->findChild<QAction *>(QStringLiteral("ctxSaveAs"));
        // Save as is shown only on the Project tab.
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
    // The same menu pops up at the mouse over the project tree and the disk file list; the code
    // list gets no context menu from here.
    auto popup = [this](QWidget *view) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &p) {
            m_context->popup(view->mapToGlobal(p));
        });
    };
    popup(m_tree);
    popup(m_disk->fileList());
}

// The toolbar's actions are searched by objectName, and nullptr comes back when no action has that
// key.
QAction *frmDock::toolAction(const QString &key) const
{
    for (QAction *a : m_toolbar->actions()) {
        if (a->objectName() == key)
            return a;
    }
    return nullptr;
}
