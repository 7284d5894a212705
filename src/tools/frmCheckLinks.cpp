// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check Links" window: the links of the active document with what the check found.
#include "tools/frmCheckLinks.h"

#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "tools/TextExport.h"
#include "widgets/DrawnIcon.h"

#include <QAction>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both roles are stored in column 0's item data, whatever column is shown.
constexpr int kLineRole = Qt::UserRole;       // the link's line, from 0
constexpr int kCategoryRole = Qt::UserRole + 1;   // "target", "locale", "extern"

// Sorts by the column's text; rows keep their line as the tie-breaker, so equal texts stay
// in page order.
class LinkItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // Compares by the column the tree is sorted on. An item that is not in a tree falls back
        // to the first column.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const int byText = text(column).compare(other.text(column), Qt::CaseInsensitive);
        if (byText != 0)
            return byText < 0;
        return data(0, kLineRole).toInt() < other.data(0, kLineRole).toInt();
    }
};

} // namespace

frmCheckLinks::frmCheckLinks(Page page, QWidget *parent) : QDialog(parent), m_page(std::move(page))
{
    setObjectName(QStringLiteral("frmCheckLinks"));
    setWindowTitle(QStringLiteral("Check Links"));
    resize(760, 420);

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("tbCheck"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *check = m_toolbar->addAction(DrawnIcon::make(QStringLiteral("system-run"),
                                                          QStringLiteral("\u2713")),
                                          QStringLiteral("Check Document"));
    check->setObjectName(QStringLiteral("Check"));
    check->setToolTip(QStringLiteral("Check Document now"));
    QAction *close = m_toolbar->addAction(DrawnIcon::make(QStringLiteral("window-close"),
                                                          QStringLiteral("X")),
                                          QStringLiteral("Close Window"));
    close->setObjectName(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close this window"));
    // Each trigger of Check runs a whole new check. Close rejects the dialog, which ends the
    // editor highlight through done().
    connect(check, &QAction::triggered, this, &frmCheckLinks::RunCheck);
    connect(close, &QAction::triggered, this, &QDialog::reject);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvLinks"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Ref"), QStringLiteral("Path"),
                             QStringLiteral("Type"), QStringLiteral("Comment")});
    m_list->header()->resizeSection(ColName, 160);
    m_list->header()->resizeSection(ColRef, 200);
    m_list->header()->resizeSection(ColWholePath, 160);
    m_list->header()->resizeSection(ColType, 50);
    // A click on a header sorts by it; a second click on the same one turns the order round.
    // Until then the rows stand in page order.
    m_list->header()->setSectionsClickable(true);
    // Sorting is not switched on for the tree, so rows are sorted only here and in RunCheck, never
    // as they are added.
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The header may flip its own indicator on a click; the key and order are ours.
        m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder
                          ? Qt::DescendingOrder : Qt::AscendingOrder;
        m_sortColumn = column;
        m_list->header()->setSortIndicatorShown(true);
        m_list->header()->setSortIndicator(column, m_sortOrder);
        m_list->sortItems(column, m_sortOrder);
    });
    TextExport::attach(m_list, QStringLiteral("Save Link List"), QStringLiteral("links.txt"));
    // A mouse click and an activation (Enter or double-click) both show the link's line.
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { lvLinks_ItemClick(item); });
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { lvLinks_ItemClick(item); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_list, 1);
}

void frmCheckLinks::addRow(const LinkChecker::Row &row)
{
    // LinkItem supplies the ordering by text with the line as tie-breaker.
    auto *item = new LinkItem;
    item->setText(ColName, row.name);
    item->setText(ColRef, row.address);
    item->setText(ColWholePath, row.wholePath);
    item->setText(ColType, row.kind);
    item->setText(ColComment, LinkChecker::commentText(row.finding));
    item->setData(0, kLineRole, row.line);
    // The category tag is stored with the row but shown in no column.
    item->setData(0, kCategoryRole, LinkChecker::categoryTag(row.category));
    const bool external = row.category == LinkChecker::Category::Extern;
    // External links get a blue "@"; all other links get a green "L".
    item->setIcon(ColName, external ? DrawnIcon::glyph(QStringLiteral("@"), QColor(0, 0, 200))
                                    : DrawnIcon::glyph(QStringLiteral("L"), QColor(0, 120, 0)));
    const LinkChecker::Colour c = LinkChecker::commentColour(row.finding);
    QFont bold = m_list->font();
    bold.setBold(true);
    // The finding's colour and bold text go on every column, so the whole row shows the result.
    for (int column = 0; column < m_list->columnCount(); ++column) {
        item->setForeground(column, QColor(c.red, c.green, c.blue));
        item->setFont(column, bold);
    }
    m_list->addTopLevelItem(item);
}

void frmCheckLinks::RunCheck()
{
    Hourglass wait;
    m_list->clear();
    // Passed to the checker, which calls it only when it needs the answer. The normal cursor is
    // shown while the question is open.
    const mHTML::AskLycos ask = [] {
        NormalCursor pointer;
        return Prompter::instance().message(
                   QStringLiteral("Is it possible that the Document is a Lycos Query?"),
                   Prompter::NoIcon, Prompter::YesNo) == Prompter::Yes;
    };
    // A new checker each time: files and pages may have changed since the last check.
    LinkChecker checker;
    checker.setSiteRoot(m_page.siteRoot);
    const QList<LinkChecker::Row> rows = checker.checkPage(m_page.fileName(), m_page.text(), ask);
    for (const LinkChecker::Row &row : rows)
        addRow(row);
    // Rows were added in page order, so the column the user last chose is applied again.
    if (m_sortColumn >= 0)
        m_list->sortItems(m_sortColumn, m_sortOrder);
    // The count covers every link found, not only broken ones.
    setWindowTitle(QStringLiteral("Check Links - [%1 Links found]").arg(rows.size()));
    // Selecting the first row does not emit itemClicked, so the editor highlight waits for the
    // user's click.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

void frmCheckLinks::lvLinks_ItemClick(QTreeWidgetItem *item)
{
    if (item && m_page.showLine)
        m_page.showLine(item->data(0, kLineRole).toInt(), item->text(ColRef));
}

void frmCheckLinks::done(int result)
{
    // However the window closes, the highlight is ended first.
    if (m_page.showLine)
        m_page.showLine(-1, QString());
    QDialog::done(result);
}
