// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/ProjectTree.h"

#include "explorer/TextDrag.h"
#include "projects/ExplorerRules.h"
#include "base/mDateien.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QMimeDatabase>
#include <QStyle>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The tag of group nodes. File nodes carry kFileTag and the root carries the tag given to
// ClearProj, so TagRole tells the three kinds apart.
const QString kGroupTag = QStringLiteral("Group");

// Nodes sort by their text, case ignored first; a plain comparison decides ties.
bool textBefore(const QString &a, const QString &b)
{
    // For example, "apple" comes before "Banana" when case is ignored. "Readme" and "readme" tie
    // there, and the plain comparison puts "Readme" first.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Where a node with text goes among parent's children, which are in order.
int sortedPosition(QTreeWidgetItem *parent, const QString &text)
{
    // A binary search finds the first child not ordered before text, so a node with equal text
    // goes before the existing one. This needs the children already in textBefore order, which
    // groupFor, AddFile and addFiles keep.
    int low = 0;
    int high = parent->childCount();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (textBefore(parent->child(mid)->text(0), text))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace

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
    // The constructor makes the root here, which root() and setRoot rely on.
    ClearProj(QStringLiteral("New Project"), QStringLiteral("New Project"));
}

void ProjectTree::ClearProj(const QString &rootText, const QString &tag)
{
    // m_files and m_groups point into the tree, so they are emptied with it.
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
    // The root is top-level item 0; ClearProj creates it.
    QTreeWidgetItem *r = root();
    r->setText(0, rootText);
    r->setData(0, TagRole, tag);
    r->setToolTip(0, tag);
}

QTreeWidgetItem *ProjectTree::root() const
{
    return topLevelItem(0);
}

QIcon ProjectTree::iconFor(const QString &path)
{
    // One icon per type, found by the name only: looking into 10,000 files would take long.
    const QString ext = mDateien::FileExtension(path).toLower();
    auto it = m_icons.constFind(ext);
    if (it != m_icons.constEnd())
        return *it;
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // The lookup tries the type's theme icon, then its generic theme icon, then the provider's
    // plain file icon.
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileIconProvider::File);
    m_icons.insert(ext, icon);
    return icon;
}

QTreeWidgetItem *ProjectTree::groupFor(const QString &path)
{
    const ExplorerRules::Group g = ExplorerRules::GroupOf(path);
    QTreeWidgetItem *group = m_groups.value(g.key);
    // A group is created with the first file of its key and inserted in order among the root's
    // children.
    if (!group) {
        group = new QTreeWidgetItem({g.text});
        group->setData(0, KeyRole, g.key);
        group->setData(0, TagRole, kGroupTag);
        group->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
        m_groups.insert(g.key, group);
        root()->insertChild(sortedPosition(root(), g.text), group);
    }
    return group;
}

QTreeWidgetItem *ProjectTree::makeFileNode(const QString &path, bool exists)
{
    auto *item = new QTreeWidgetItem({mDateien::ExtractFilename(path)});
    item->setData(0, KeyRole, path);
    item->setData(0, TagRole, kFileTag);
    item->setIcon(0, exists ? iconFor(path)
                            : style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    // m_files is keyed by the full path; RemoveNode finds and deletes the node through it.
    m_files.insert(path, item);
    return item;
}

void ProjectTree::AddFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // A path already listed is removed first, so adding it twice leaves one node.
    RemoveNode(path);
    // A document never saved has a caption, no file.
    const bool exists = QFileInfo(path).isAbsolute() && QFileInfo::exists(path);
    QTreeWidgetItem *group = groupFor(path);
    QTreeWidgetItem *item = makeFileNode(path, exists);
    group->insertChild(sortedPosition(group, item->text(0)), item);
    group->setExpanded(true);
    root()->setExpanded(true);
    if (!exists)
        setCurrentItem(item);
}

void ProjectTree::addFiles(const QStringList &paths,
                           const std::function<void(qsizetype)> &progress)
{
    // Items are gathered per group, sorted on their names, and handed over at once: adding
    // one by one would lay out the tree each time, and the tree's own sort compares through
    // variants.
    using Named = std::pair<QString, QTreeWidgetItem *>;
    QHash<QTreeWidgetItem *, std::vector<Named>> byGroup;
    qsizetype done = 0;
    for (const QString &path : paths) {
        // done counts every path, empty ones included, so the final progress call reports
        // paths.size().
        ++done;
        if (path.isEmpty())
            continue;
        RemoveNode(path);
        QTreeWidgetItem *item = makeFileNode(path, true);
        byGroup[groupFor(path)].emplace_back(item->text(0), item);
        // Progress is reported every 256 paths, and once more with the total at the end.
        if (progress && done % 256 == 0)
            progress(done);
    }
    for (auto it = byGroup.begin(); it != byGroup.end(); ++it) {
        QTreeWidgetItem *group = it.key();
        std::vector<Named> &items = it.value();
        // The group's existing children are taken out and sorted together with the new ones, so
        // the group stays in textBefore order.
        for (QTreeWidgetItem *old : group->takeChildren())
            items.emplace_back(old->text(0), old);
        std::sort(items.begin(), items.end(), [](const Named &a, const Named &b) {
            return textBefore(a.first, b.first);
        });
        QList<QTreeWidgetItem *> sorted;
        sorted.reserve(qsizetype(items.size()));
        for (const Named &n : items)
            sorted.append(n.second);
        group->addChildren(sorted);
        group->setExpanded(true);
    }
    root()->setExpanded(true);
    if (progress)
        progress(done);
}

void ProjectTree::RemoveNode(const QString &key)
{
    // take also removes the map entry; the node's group stays even when it becomes empty.
    QTreeWidgetItem *item = m_files.take(key);
    if (!item)
        return;
    // The hovered node is about to be deleted, so listeners are told that nothing is hovered.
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
    // Without a current item this is false, even though root() exists.
    return currentItem() && currentItem() == root();
}

void ProjectTree::startDrag(Qt::DropActions)
{
    // The node under the mouse is the current one once a drag starts.
    QTreeWidgetItem *item = currentItem();
    // Only file nodes start a drag, and only with a dragText callback.
    if (!item || item->data(0, TagRole).toString() != kFileTag || !dragText)
        return;
    if (!startTextDrag(this, dragText(item->data(0, KeyRole).toString())))
        return;
    // The mouse left the tree during the drag without a leave event.
    m_hovered.clear();
    emit hoveredKey(QString());
    emit dragEnded();
}

void ProjectTree::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags that start in the tree itself are refused; URL drags from elsewhere are accepted.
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
    // URLs that are not local files are skipped; if none remain, the drop is still accepted but
    // nothing is emitted.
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
    // The root, groups and empty space count as no hovered file.
    const QString key = item && item->data(0, TagRole).toString() == kFileTag
        ? item->data(0, KeyRole).toString() : QString();
    // hoveredKey is emitted only when the hovered file changes, not on every move.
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
