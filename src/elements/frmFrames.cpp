// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/frmFrames.h"

#include "elements/FrameLayouts.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The picture of layout k: the page with the borders between its frames.
QPixmap layoutPicture(int k)
{
    const int w = 72;
    const int h = 54;
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 2));
    // The pen is 2 wide, so the outer rectangle starts at 1 and is w - 2 by h - 2 to keep its line
    // inside the pixmap.
    p.drawRect(1, 1, w - 2, h - 2);
    const auto across = [&](double y, double x0 = 0, double x1 = 1) {
        p.drawLine(QPointF(x0 * w, y * h), QPointF(x1 * w, y * h));
    };
    const auto down = [&](double x, double y0 = 0, double y1 = 1) {
        p.drawLine(QPointF(x * w, y0 * h), QPointF(x * w, y1 * h));
    };
    // Layouts 1 to 9 each add their inner borders; any other number, 0 included, gets the bare
    // page. Case 5, for example, draws a vertical border at 0.3 of the width, then a horizontal
    // one at 0.3 of the height that runs only to its right (x from 0.3 to 1).
    switch (k) {
    case 1: across(0.3); break;
    case 2: across(0.7); break;
    case 3: down(0.3); break;
    case 4: down(0.7); break;
    case 5: down(0.3); across(0.3, 0.3, 1); break;
    case 6: down(0.3); across(0.3, 0, 0.3); break;
    case 7: across(0.3); down(0.3, 0.3, 1); break;
    case 8: across(0.3); down(0.7, 0.3, 1); break;
    case 9: across(0.1); across(0.9); break;
    default: break;
    }
    return pixmap;
}

} // namespace

frmFrames::frmFrames(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFrames"));
    setWindowTitle(QStringLiteral("Frames"));
    m_frames = new QListWidget;
    m_frames->setObjectName(QStringLiteral("lsvFrames"));
    m_frames->setViewMode(QListView::IconMode);
    m_frames->setIconSize(QSize(72, 54));
    m_frames->setMovement(QListView::Static);
    m_frames->setResizeMode(QListView::Adjust);
    // Each grid cell is 16 pixels wider and taller than the 72 by 54 icon. The minimum size below
    // multiplies those cells by three.
    m_frames->setGridSize(QSize(88, 70));
    // Three rows of three, with room for the frame and a scroll bar.
    m_frames->setMinimumSize(3 * 88 + 32, 3 * 70 + 32);
    // Each item has no text and stores its layout number under Qt::UserRole. chosenLayout reads
    // that number back, so the stored number, not the row, identifies the layout.
    for (int k = 1; k <= FrameLayouts::kCount; ++k) {
        auto *item = new QListWidgetItem(QIcon(layoutPicture(k)), QString(), m_frames);
        item->setData(Qt::UserRole, k);
        item->setToolTip(QStringLiteral("Layout %1").arg(k));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    // OK starts disabled because nothing is selected yet. The itemSelectionChanged connection
    // below turns it on and off.
    m_ok->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frames);
    layout->addWidget(buttons);

    // OK and double click share this. It returns without closing while no layout is chosen, and it
    // clears m_cancel only before accept, so Cancel() is false only after a real choice.
    const auto ok = [this] {
        if (chosenLayout() == 0)
            return;
        m_cancel = false;
        accept();
    };
    connect(buttons, &QDialogButtonBox::accepted, this, ok);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_frames, &QListWidget::itemDoubleClicked, this, ok);
    connect(m_frames, &QListWidget::itemSelectionChanged, this,
            [this] { m_ok->setEnabled(chosenLayout() != 0); });
}

int frmFrames::chosenLayout() const
{
    const QListWidgetItem *item = m_frames->currentItem();
    // The current item can remain set after the selection is cleared, so it must also be selected.
    // Without both, the result is 0.
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}
