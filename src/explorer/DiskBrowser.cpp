// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/DiskBrowser.h"

#include "explorer/TextDrag.h"
#include "projects/ExplorerRules.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMimeData>
#include <QSplitter>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

// The text comes from the current index's full path, not from the file itself; dragEnded is
// emitted only when startTextDrag returns true.
void FileListView::startDrag(Qt::DropActions)
{
    const QModelIndex index = currentIndex();
    auto *model = qobject_cast<QFileSystemModel *>(this->model());
    if (!index.isValid() || !model || !dragText)
        return;
    if (startTextDrag(this, dragText(model->filePath(index))))
        emit dragEnded();
}

// The tree and the list each have their own file system model: the tree's lists only folders, and
// the list's lists the files of the chosen folder, so choosing a folder only resets the list's
// root.
DiskBrowser::DiskBrowser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("Drive1"));
    layout->addWidget(m_drive);

    auto *split = new QSplitter(Qt::Vertical, this);
    m_split = split;
    m_dirModel = new QFileSystemModel(this);
    // Hidden and system folders are listed too; "." and ".." are left out so the tree does not
    // contain itself.
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // With "/" as the root path, the model can give an index for any absolute folder that
    // setFolder passes in.
    m_dirModel->setRootPath(QStringLiteral("/"));
    m_dirs = new QTreeView(split);
    m_dirs->setObjectName(QStringLiteral("Dir1"));
    m_dirs->setModel(m_dirModel);
    // Only column 0, the name, stays visible.
    for (int c = 1; c < m_dirModel->columnCount(); ++c)
        m_dirs->hideColumn(c);
    m_dirs->setHeaderHidden(true);
    m_dirs->setUniformRowHeights(true);

    m_fileModel = new QFileSystemModel(this);
    m_fileModel->setFilter(QDir::Files | QDir::Hidden | QDir::System);
    // When nameFilterDisables is false, files that do not match the pattern are left out of the
    // list instead of being shown greyed.
    m_fileModel->setNameFilterDisables(false);
    // The list needs names only; icons by type would make the model look into each file.
    m_fileModel->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    m_files = new FileListView(split);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setModel(m_fileModel);
    m_files->setUniformItemSizes(true);
    m_files->setDragEnabled(true);
    m_files->setDragDropMode(QAbstractItemView::DragOnly);
    m_files->setSelectionMode(QAbstractItemView::SingleSelection);
    split->addWidget(m_dirs);
    split->addWidget(m_files);
    layout->addWidget(split, 1);

    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("cboFilter"));
    m_filter->addItems(ExplorerRules::FilterPatterns());
    // A long list of patterns must not widen the explorer: the box shows what fits.
    m_filter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Sixteen characters is the width the box asks for, whatever the longest pattern is.
    m_filter->setMinimumContentsLength(16);
    layout->addWidget(m_filter);

    fillVolumes();

    // The tree reads folders in the background: show the current one once its parent is read.
    // Each folder on the way down opens once it is read.
    connect(m_dirModel, &QFileSystemModel::directoryLoaded, this, [this](const QString &dir) {
        // A slash is added so that a sibling with a longer name is not taken for a parent: for
        // m_folder "/home/abc/x", dir "/home/ab" gives base "/home/ab/", which "/home/abc/x/" does
        // not start with.
        const QString base = dir.endsWith(u'/') ? dir : dir + u'/';
        // Only folders on the way down to m_folder are handled; other folders the user opens are
        // ignored.
        if (m_folder.isEmpty() || !(m_folder + u'/').startsWith(base))
            return;
        m_dirs->expand(m_dirModel->index(dir));
        const QModelIndex current = m_dirModel->index(m_folder);
        {
            // Signals are blocked so that the currentChanged handler does not run for this move.
            const QSignalBlocker block(m_dirs->selectionModel());
            m_dirs->setCurrentIndex(current);
        }
        // The scroll waits for the event loop, after the expansion has been handled.
        QTimer::singleShot(0, this, &DiskBrowser::scrollToFolder);
    });
    connect(m_dirModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent) {
                const QString dir = m_dirModel->filePath(parent);
                const QString base = dir.endsWith(u'/') ? dir : dir + u'/';
                // Rows added under m_folder or a folder above it push it down, so the scroll is
                // redone while one is pending.
                if (m_scrollPending && (m_folder + u'/').startsWith(base))
                    QTimer::singleShot(0, this, &DiskBrowser::scrollToFolder);
            });
    // The model sorts the rows it added a moment later.
    connect(m_dirModel, &QAbstractItemModel::layoutChanged, this, [this] {
        if (m_scrollPending)
            QTimer::singleShot(0, this, &DiskBrowser::scrollToFolder);
    });
    // The viewport gets the mouse and wheel events, and the view gets the keys; both are filtered
    // to see the user take over.
    m_dirs->viewport()->installEventFilter(this);
    m_dirs->installEventFilter(this);
    connect(m_drive, &QComboBox::activated, this, [this](int i) {
        // Each item's data is the volume's root path, set in fillVolumes.
        setFolder(m_drive->itemData(i).toString());
    });
    connect(m_dirs->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                const QString path = m_dirModel->filePath(current);
                // Only a different folder is applied; moves made by setFolder itself arrive with
                // signals blocked.
                if (!path.isEmpty() && path != m_folder)
                    setFolder(path);
            });
    connect(m_filter, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Item i of the box is passed to ExplorerRules::NameFilters as index i.
        m_fileModel->setNameFilters(ExplorerRules::NameFilters(i));
        // A pattern wider than the box shows in full as its tool tip.
        const QString text = m_filter->itemText(i);
        // The text is measured against the box width less 20 pixels; a tool tip is set only when
        // the text is wider, and is cleared otherwise.
        m_filter->setToolTip(m_filter->fontMetrics().horizontalAdvance(text)
                                     > m_filter->width() - 20 ? text : QString());
    });
    connect(m_files, &QListView::clicked, this, [this](const QModelIndex &index) {
        emit fileClicked(m_fileModel->filePath(index));
    });
    connect(m_files, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        emit fileDoubleClicked(m_fileModel->filePath(index));
    });
    // A move in the file list is reported through the same selectionChanged signal that setFolder
    // emits.
    connect(m_files->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DiskBrowser::selectionChanged);
    // The box reached index 0 when it was filled, before the handler was connected, so pattern 0
    // is applied here by hand.
    m_fileModel->setNameFilters(ExplorerRules::NameFilters(0));
}

void DiskBrowser::fillVolumes()
{
    m_drive->clear();
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        const QString name = volume.displayName();
        // For example, name "Data" with root "/mnt/data" shows "Data (/mnt/data)"; a name equal to
        // its root is shown once.
        m_drive->addItem(name == root ? root : name + QStringLiteral(" (") + root + u')', root);
    }
    // After the box is refilled, it points at the current folder's volume again.
    syncVolume();
}

void DiskBrowser::syncVolume()
{
    // The volume that holds the folder: the longest mount point that is a prefix of it.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < m_drive->count(); ++i) {
        QString root = m_drive->itemData(i).toString();
        const QString withSlash = root.endsWith(u'/') ? root : root + u'/';
        if ((m_folder + u'/').startsWith(withSlash) && withSlash.size() > bestLength) {
            best = i;
            bestLength = withSlash.size();
        }
    }
    // When no root matches, the box keeps its current entry.
    if (best >= 0)
        m_drive->setCurrentIndex(best);
}

void DiskBrowser::setFolder(const QString &folder)
{
    // cleanPath removes trailing slashes and "." or ".." parts, so one folder written in different
    // ways gives the same m_folder.
    const QString path = QDir::cleanPath(folder);
    // A missing path or a file leaves the browser unchanged.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    m_folder = path;
    const QModelIndex dirIndex = m_dirModel->index(path);
    {
        const QSignalBlocker block(m_dirs->selectionModel());
        m_dirs->setCurrentIndex(dirIndex);
    }
    // Opening each ancestor makes the folder's row reachable; ancestors not yet read are opened
    // later by the directoryLoaded handler.
    for (QModelIndex up = dirIndex.parent(); up.isValid(); up = up.parent())
        m_dirs->expand(up);
    // This is set before scrolling, because scrollToFolder does nothing without it. It stays set,
    // so later row batches scroll again until eventFilter clears it.
    m_scrollPending = true;
    scrollToFolder();
    // setRootPath returns the folder's index in the list's model, which becomes the list's root.
    m_files->setRootIndex(m_fileModel->setRootPath(path));
    syncVolume();
    // This is emitted on every accepted call, even when the folder is unchanged.
    emit selectionChanged();
}

void DiskBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The scroll is put off until the event loop runs again after the show.
    QTimer::singleShot(0, this, &DiskBrowser::scrollToFolder);
}

void DiskBrowser::scrollToFolder()
{
    // A hidden tree is skipped; showEvent calls this again when the tree is shown.
    if (!m_scrollPending || !m_dirs->isVisible())
        return;
    const QModelIndex current = m_dirModel->index(m_folder);
    if (!current.isValid())
        return;
    m_dirs->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

bool DiskBrowser::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // A press, wheel or key in the tree ends the automatic scrolling, so the tree stops
        // jumping while the user works in it.
        m_scrollPending = false;
        break;
    default:
        break;
    }
    // The event is passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

void DiskBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // For example, 600×200 is more than twice as wide as high, so folders and files sit side by
    // side; 400×300 stacks them.
    m_split->setOrientation(width() > 2 * height() ? Qt::Horizontal : Qt::Vertical);
}

QString DiskBrowser::selectedFile() const
{
    const QModelIndex index = m_files->currentIndex();
    // A current index without a selection counts as no file.
    if (!index.isValid() || !m_files->selectionModel()->isSelected(index))
        return QString();
    return m_fileModel->filePath(index);
}

void DiskBrowser::selectFile(const QString &path)
{
    const QModelIndex index = m_fileModel->index(path);
    // An unknown path leaves the current file as it is.
    if (index.isValid())
        m_files->setCurrentIndex(index);
}

void DiskBrowser::setPattern(int index)
{
    // Out-of-range indexes are clamped: with 5 patterns, 7 gives 4 and -1 gives 0.
    m_filter->setCurrentIndex(qBound(0, index, m_filter->count() - 1));
}

int DiskBrowser::pattern() const
{
    return m_filter->currentIndex();
}

void DiskBrowser::refresh()
{
    fillVolumes();
    // The folder is copied because m_folder is cleared just below.
    const QString folder = m_folder;
    // A new root path makes the model read the folder again.
    m_fileModel->setRootPath(QString());
    // If the folder no longer exists, setFolder returns early and m_folder stays empty, so the
    // tree's handlers stop following it.
    m_folder.clear();
    setFolder(folder);
}
