// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/ProjectTree.h"

#include "projects/ExplorerRules.h"
#include "projects/mDateien.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QMimeDatabase>
#include <QStyle>

namespace {
const QString kGroupTag = QStringLiteral("Group");
}

ProjectTree::ProjectTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvProjEx"));
    setHeaderHidden(true);
    setColumnCount(1);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setMouseTracking(true);
    setUniformRowHeights(true);
    ClearProj(QStringLiteral("New Project"), QStringLiteral("New Project"));
}

void ProjectTree::ClearProj(const QString &rootText, const QString &tag)
{
    clear();
    m_files.clear();
    m_groups.clear();
    auto *rootNode = new QTreeWidgetItem(this, {rootText});
    rootNode->setData(0, KeyRole, QStringLiteral("Project"));
    rootNode->setData(0, TagRole, tag);
    rootNode->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
    rootNode->setToolTip(0, tag);
    rootNode->setExpanded(true);
    setCurrentItem(rootNode);
}

void ProjectTree::setRoot(const QString &rootText, const QString &tag)
{
    QTreeWidgetItem *r = root();
    r->setText(0, rootText);
    r->setData(0, TagRole, tag);
    r->setToolTip(0, tag);
}

QTreeWidgetItem *ProjectTree::root() const
{
    return topLevelItem(0);
}

QIcon ProjectTree::iconFor(const QString &path, bool *exists)
{
    const QFileInfo info(path);
    *exists = info.isAbsolute() && info.exists();
    if (!*exists)
        return style()->standardIcon(QStyle::SP_FileDialogNewFolder);
    // One icon per type, by name only: looking into every file would read 10,000 files.
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    auto it = m_icons.constFind(type.name());
    if (it != m_icons.constEnd())
        return *it;
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileIconProvider::File);
    m_icons.insert(type.name(), icon);
    return icon;
}

QTreeWidgetItem *ProjectTree::groupFor(const QString &path)
{
    const ExplorerRules::Group g = ExplorerRules::GroupOf(path);
    QTreeWidgetItem *group = m_groups.value(g.key);
    if (!group) {
        group = new QTreeWidgetItem(root(), {g.text});
        group->setData(0, KeyRole, g.key);
        group->setData(0, TagRole, kGroupTag);
        group->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
        m_groups.insert(g.key, group);
        root()->sortChildren(0, Qt::AscendingOrder);
    }
    return group;
}

QTreeWidgetItem *ProjectTree::makeFileNode(const QString &path)
{
    bool exists = false;
    auto *item = new QTreeWidgetItem({mDateien::ExtractFilename(path)});
    item->setData(0, KeyRole, path);
    item->setData(0, TagRole, kFileTag);
    item->setToolTip(0, path);
    item->setIcon(0, iconFor(path, &exists));
    m_files.insert(path, item);
    return item;
}

void ProjectTree::AddFile(const QString &path)
{
    if (path.isEmpty())
        return;
    RemoveNode(path);
    QTreeWidgetItem *group = groupFor(path);
    QTreeWidgetItem *item = makeFileNode(path);
    group->addChild(item);
    group->sortChildren(0, Qt::AscendingOrder);
    group->setExpanded(true);
    root()->setExpanded(true);
    if (!QFileInfo(path).isAbsolute() || !QFileInfo::exists(path))
        setCurrentItem(item);
}

void ProjectTree::addFiles(const QStringList &paths,
                           const std::function<void(qsizetype)> &progress)
{
    // Items are gathered per group and handed over at once: adding one by one re-sorts and
    // re-lays out the tree each time.
    QHash<QTreeWidgetItem *, QList<QTreeWidgetItem *>> byGroup;
    qsizetype done = 0;
    for (const QString &path : paths) {
        ++done;
        if (path.isEmpty())
            continue;
        RemoveNode(path);
        byGroup[groupFor(path)].append(makeFileNode(path));
        if (progress && done % 256 == 0)
            progress(done);
    }
    for (auto it = byGroup.begin(); it != byGroup.end(); ++it) {
        it.key()->addChildren(it.value());
        it.key()->sortChildren(0, Qt::AscendingOrder);
        it.key()->setExpanded(true);
    }
    root()->setExpanded(true);
    if (progress)
        progress(done);
}

void ProjectTree::RemoveNode(const QString &key)
{
    QTreeWidgetItem *item = m_files.take(key);
    if (!item)
        return;
    if (m_hovered == key) {
        m_hovered.clear();
        emit hoveredKey(QString());
    }
    delete item;
}

QString ProjectTree::selectedKey() const
{
    QTreeWidgetItem *item = currentItem();
    return item ? item->data(0, KeyRole).toString() : QString();
}

bool ProjectTree::selectedIsFile() const
{
    QTreeWidgetItem *item = currentItem();
    return item && item->data(0, TagRole).toString() == kFileTag;
}

bool ProjectTree::selectedIsRoot() const
{
    return currentItem() && currentItem() == root();
}

void ProjectTree::startDrag(Qt::DropActions)
{
    // The node under the mouse is the current one once a drag starts.
    QTreeWidgetItem *item = currentItem();
    if (!item || item->data(0, TagRole).toString() != kFileTag || !dragText)
        return;
    const QString text = dragText(item->data(0, KeyRole).toString());
    if (text.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setText(text);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void ProjectTree::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() != this && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectTree::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() != this && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectTree::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    if (!paths.isEmpty())
        emit filesDropped(paths);
}

void ProjectTree::mouseMoveEvent(QMouseEvent *event)
{
    QTreeWidget::mouseMoveEvent(event);
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    const QString key = item && item->data(0, TagRole).toString() == kFileTag
        ? item->data(0, KeyRole).toString() : QString();
    if (key != m_hovered) {
        m_hovered = key;
        emit hoveredKey(key);
    }
}

void ProjectTree::leaveEvent(QEvent *event)
{
    QTreeWidget::leaveEvent(event);
    if (!m_hovered.isEmpty()) {
        m_hovered.clear();
        emit hoveredKey(QString());
    }
}
