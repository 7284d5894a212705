// SPDX-License-Identifier: GPL-3.0-or-later
// The table wizard: a cell grid for the header and cell texts, the table's size attributes and,
// through "Advanced...", its picture, alignment and colours.
#include "elements/frmTabWiz.h"

#include "elements/DialogButtons.h"

#include "base/mMain.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/mHelpView.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Boxes with percent set also accept '%'; the others accept only digits. The validator is parented
// to the box, so it goes when the box goes. An empty box passes.
QLineEdit *numberBox(const char *name, bool percent)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    const QRegularExpression rule(percent ? QStringLiteral("[0-9%]*") : QStringLiteral("[0-9]*"));
    e->setValidator(new QRegularExpressionValidator(rule, e));
    return e;
}

} // namespace

frmTabWiz::frmTabWiz(int columns, int rows, QWidget *parent) : QDialog(parent)
{
    // Context help stays on while the wizard exists; the destructor turns it off again.
    mMain::SetContextHelp(true);
    setObjectName(QStringLiteral("frmTabWiz"));
    setWindowTitle(QStringLiteral("Table Wizard"));
    setSizeGripEnabled(true);
    // 7575 by 4980 twips (1440 per inch) at the screen's resolution.
    setMinimumSize(7575 * logicalDpiX() / 1440, 4980 * logicalDpiY() / 1440);

    m_cols = new QSpinBox;
    m_cols->setObjectName(QStringLiteral("spnCols"));
    // The spin boxes hold 1 to 100, so a column or row count passed in outside that range is
    // clamped.
    m_cols->setRange(1, 100);
    m_cols->setValue(columns);
    m_rows = new QSpinBox;
    m_rows->setObjectName(QStringLiteral("spnRows"));
    m_rows->setRange(1, 100);
    m_rows->setValue(rows);
    m_width = numberBox("txtWidth", true);
    m_height = numberBox("txtHeight", true);
    m_border = numberBox("txtBorder", false);
    m_spacing = numberBox("txtSpacing", true);
    m_padding = numberBox("txtPadding", true);

    auto *boxes = new QGridLayout;
    auto label = [](const char *caption, QWidget *buddy) {
        auto *l = new QLabel(QLatin1String(caption));
        l->setBuddy(buddy);
        return l;
    };
    boxes->addWidget(label("Columns:", m_cols), 0, 0);
    boxes->addWidget(m_cols, 0, 1);
    boxes->addWidget(label("Rows:", m_rows), 1, 0);
    boxes->addWidget(m_rows, 1, 1);
    boxes->addWidget(label("Width:", m_width), 0, 2);
    boxes->addWidget(m_width, 0, 3);
    boxes->addWidget(label("Height:", m_height), 1, 2);
    boxes->addWidget(m_height, 1, 3);
    boxes->addWidget(label("B&order:", m_border), 2, 2);
    boxes->addWidget(m_border, 2, 3);
    boxes->addWidget(label("Cellspacing:", m_spacing), 0, 4);
    boxes->addWidget(m_spacing, 0, 5);
    boxes->addWidget(label("Cellpadding:", m_padding), 1, 4);
    boxes->addWidget(m_padding, 1, 5);

    // The grid has one extra row because row 0 holds the header texts and rows 1 to rows hold the
    // cells. It starts with no columns, so setColumns colours the header from column 0 on.
    m_grid = new QTableWidget(rows + 1, 0);
    m_grid->setObjectName(QStringLiteral("zkGridCtl1"));
    // The built-in horizontal header is hidden because row 0 serves as the header.
    m_grid->horizontalHeader()->hide();
    m_grid->setShowGrid(true);
    m_grid->setTabKeyNavigation(true);
    // Any click or key on a cell starts editing it.
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    setColumns(columns);

    const DialogButtons row = DialogButtons::okCancelHelp(this, mHelp::CtxTableWizard);
    QDialogButtonBox *buttons = row.box;
    QPushButton *advanced = buttons->addButton(QStringLiteral("Advanced..."),
                                               QDialogButtonBox::ActionRole);
    advanced->setObjectName(QStringLiteral("cmdAdvanced"));
    // Not auto-default, so Advanced... never becomes the default button while it has the focus.
    advanced->setAutoDefault(false);
    connect(advanced, &QPushButton::clicked, this, &frmTabWiz::showAdvanced);
    // However many columns are typed at once, the grid follows.
    connect(m_cols, &QSpinBox::valueChanged, this, &frmTabWiz::setColumns);
    // The row count stays at the spin value plus the header row. Lowering it drops the last rows
    // along with their texts.
    connect(m_rows, &QSpinBox::valueChanged, this, [this](int value) {
        m_grid->setRowCount(value + 1);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);
    resize(640, 420);
}

frmTabWiz::~frmTabWiz()
{
    mMain::SetContextHelp(false);
}

int frmTabWiz::columns() const { return m_cols->value(); }
int frmTabWiz::rows() const { return m_rows->value(); }

// Only newly added columns get the header colour; going from 3 to 5 colours columns 3 and 4.
// Shrinking drops the rightmost columns and their texts.
void frmTabWiz::setColumns(int count)
{
    const int old = m_grid->columnCount();
    m_grid->setColumnCount(count);
    if (count > old)
        colorHeaderRow(old);
}

void frmTabWiz::colorHeaderRow(int fromColumn)
{
    // The tooltip background brush marks the header row apart from the cells.
    const QBrush tip = palette().brush(QPalette::ToolTipBase);
    for (int c = fromColumn; c < m_grid->columnCount(); ++c) {
        QTableWidgetItem *item = m_grid->item(0, c);
        // Creates the header item where it is missing, so that its background can be set. After
        // this, every header cell has an item.
        if (!item) {
            item = new QTableWidgetItem;
            m_grid->setItem(0, c, item);
        }
        item->setBackground(tip);
    }
}

// Collects the rows in order, header row first, using "" for a cell that has no item. Sizes are
// taken as typed. The advanced fields stay "" until Advanced... has been accepted once.
TableSpec frmTabWiz::spec() const
{
    TableSpec s;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            const QTableWidgetItem *item = m_grid->item(r, c);
            row << (item ? item->text() : QString());
        }
        s.cells << row;
    }
    s.width = m_width->text();
    s.height = m_height->text();
    s.border = m_border->text();
    s.spacing = m_spacing->text();
    s.padding = m_padding->text();
    s.align = m_advanced.align;
    s.bgcolor = m_advanced.colors[0];
    s.bordercolor = m_advanced.colors[1];
    s.bordercolorlight = m_advanced.colors[2];
    s.bordercolordark = m_advanced.colors[3];
    return s;
}

void frmTabWiz::done(int result)
{
    if (result == Accepted) {
        // A cell still being edited counts: moving the current cell away commits its editor.
        m_grid->setCurrentIndex(QModelIndex());
    }
    // Every result other than Accepted leaves m_cancel true.
    m_cancel = result != Accepted;
    QDialog::done(result);
}

void frmTabWiz::showAdvanced()
{
    // The dialog opens on the last accepted advanced settings. Cancelling it keeps those settings
    // unchanged.
    frmTabAdv dialog(m_advanced, this);
    dialog.exec();
    if (!dialog.Cancel())
        m_advanced = dialog.settings();
}
