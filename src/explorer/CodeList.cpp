// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/CodeList.h"

#include "explorer/TextDrag.h"
#include "base/mDateien.h"

#include <QMimeData>
#include <QStyle>

// The list only starts drags and takes no drops; at most one snippet is selected, which
// selectedPath reads.
CodeList::CodeList(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("lvCode"));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void CodeList::fill(const QStringList &paths)
{
    // Old items are removed first, so a second fill replaces the list rather than adding to it.
    clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString &path : paths) {
        auto *item = new QListWidgetItem(
            icon, mDateien::RemoveSuffix(mDateien::ExtractFilename(path), true), this);
        item->setData(PathRole, path);
        item->setToolTip(path);
    }
}

QString CodeList::selectedPath() const
{
    QListWidgetItem *item = currentItem();
    // An item can stay current after its selection is cleared, so the path is given only while the
    // current item is also selected.
    return item && item->isSelected() ? item->data(PathRole).toString() : QString();
}

void CodeList::startDrag(Qt::DropActions)
{
    QListWidgetItem *item = currentItem();
    // Without a dragText callback, no drag starts.
    if (!item || !dragText)
        return;
    if (startTextDrag(this, dragText(item->data(PathRole).toString())))
        emit dragEnded();
}
