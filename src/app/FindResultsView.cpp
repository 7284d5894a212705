// SPDX-License-Identifier: GPL-3.0-or-later
// The search results box of the output pane: a list over the compact result store that
// draws only the lines in view.
#include "app/FindResultsView.h"

#include "tools/TextExport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <climits>

// A single-shot timer of 200 ms gathers the appends that follow the first lines into one update.
FindResultsModel::FindResultsModel(QObject *parent)
    : QAbstractListModel(parent), m_flush(new QTimer(this))
{
    m_flush->setSingleShot(true);
    m_flush->setInterval(200);
    connect(m_flush, &QTimer::timeout, this, &FindResultsModel::flush);
}

void FindResultsModel::append(QStringView piece)
{
    m_results.append(piece);
    added();
}

void FindResultsModel::append(FindResults::Block &&block)
{
    m_results.append(std::move(block));
    added();
}

void FindResultsModel::added()
{
    // The first lines show at once, the rest a few times a second.
    if (m_shown == 0)
        flush();
    else if (!m_flush->isActive())
        m_flush->start();
}

// The timer is stopped so a pending timeout does not flush again. The count is clamped to INT_MAX
// because model rows are int. With 3 rows shown and 10 lines stored, row 2 is refreshed, rows 3 to
// 9 are inserted and m_shown becomes 10.
void FindResultsModel::flush()
{
    m_flush->stop();
    const int count = int(qMin<qsizetype>(m_results.lineCount(), INT_MAX));
    // The last row shown may have been an unfinished line that grew since.
    if (m_shown > 0)
        emit dataChanged(index(m_shown - 1), index(m_shown - 1));
    if (count > m_shown) {
        beginInsertRows(QModelIndex(), m_shown, count - 1);
        m_shown = count;
        endInsertRows();
    }
    // A wider line widens every row: the view asks the first row for the size of all.
    if (m_shown > 0 && m_results.longestLine() > m_widthShown) {
        m_widthShown = m_results.longestLine();
        emit dataChanged(index(0), index(0), {Qt::SizeHintRole});
    }
}

void FindResultsModel::clear()
{
    // The reset wraps the clearing so views drop every row at once. The timer is stopped first, so
    // no flush runs on the empty store.
    beginResetModel();
    m_flush->stop();
    m_results.clear();
    m_shown = 0;
    m_widthShown = 0;
    endResetModel();
}

void FindResultsModel::setCharWidth(int pixels, int height)
{
    // Both sizes are at least 1 pixel, so a row's size hint is never zero.
    m_charWidth = qMax(1, pixels);
    m_rowHeight = qMax(1, height);
}

int FindResultsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: an item has no children.
    return parent.isValid() ? 0 : m_shown;
}

QVariant FindResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The tooltip shows the whole line, which helps when it is wider than the view.
        return m_results.line(index.row());
    case Qt::SizeHintRole:
        // Every row reports the same width: the longest line plus two characters, capped at 100000
        // characters, times the character width. With 80 characters and 7 pixels that gives 574
        // pixels.
        return QSize(int(qMin<qsizetype>(m_results.longestLine() + 2, 100000)) * m_charWidth,
                     m_rowHeight);
    default:
        return {};
    }
}

FindResultsView::FindResultsView(QWidget *parent)
    : QListView(parent), m_model(new FindResultsModel(this))
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(9);
    setFont(f);
    const QFontMetrics metrics(f);
    // The width of 'm' in the fixed font serves as the character width; rows get 2 pixels more
    // than the font height.
    m_model->setCharWidth(metrics.horizontalAdvance(QLatin1Char('m')), metrics.height() + 2);
    setModel(m_model);
    // Equal rows are laid out without asking each one; only those in view are drawn.
    setUniformItemSizes(true);
    // The list is laid out in one pass rather than in batches.
    setLayoutMode(QListView::SinglePass);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FindResultsView::showMenu);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // Activation scrolls back to the left edge before handing the line on.
        horizontalScrollBar()->setValue(0);
        emit lineActivated(m_model->results().line(index.row()));
    });
}

void FindResultsView::append(QStringView piece)
{
    m_model->append(piece);
}

void FindResultsView::append(FindResults::Block &&block)
{
    m_model->append(std::move(block));
}

void FindResultsView::flush()
{
    m_model->flush();
}

void FindResultsView::clear()
{
    m_model->clear();
}

QString FindResultsView::selectedText() const
{
    QList<int> rows;
    // Selected indexes come in no set order; they are sorted so copied lines keep the order of the
    // results.
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QString out;
    for (int row : rows)
        out += results().line(row) + u'\n';
    return out;
}

void FindResultsView::keyPressEvent(QKeyEvent *event)
{
    // The Copy shortcut puts every selected line on the clipboard, each one ending in a newline.
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedText());
        return;
    }
    // Return or Enter activates the current line, as a double click does; without a current index
    // the key goes to the list.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && currentIndex().isValid()) {
        emit lineActivated(results().line(currentIndex().row()));
        return;
    }
    QListView::keyPressEvent(event);
}

void FindResultsView::showMenu(const QPoint &at)
{
    // The menu is made on the heap because popup() returns at once; it deletes itself once it is
    // hidden.
    auto *menu = new QMenu(this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    QAction *copy = menu->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("actCopy"));
    copy->setEnabled(selectionModel()->hasSelection());
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(selectedText()); });
    // TextExport adds its own actions, given a function that supplies the full text when one of
    // them is used.
    TextExport::addActions(menu, [this] { return allText(); },
                           QStringLiteral("Save Search Results"),
                           QStringLiteral("search-results.txt"));
    menu->popup(viewport()->mapToGlobal(at));
}
