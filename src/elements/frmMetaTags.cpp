// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > "Metatags...": collects META tags, offering a value or a list of values for the
// well-known names.
#include "elements/frmMetaTags.h"

#include "elements/DialogButtons.h"

#include "base/mMain.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/mHelpView.h"
#include "markup/FillCombo.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

frmMetaTags::frmMetaTags(const QString &configDir, const MetaTags::Context &context,
                         bool tagLcase, QWidget *parent)
    : QDialog(parent), m_configDir(configDir), m_context(context), m_tagLcase(tagLcase)
{
    // Context help stays on for the dialog's lifetime. The destructor turns it off again, so the
    // two calls pair.
    mMain::SetContextHelp(true);
    setObjectName(QStringLiteral("frmMetaTags"));
    setWindowTitle(QStringLiteral("Metatags"));

    m_httpEquiv = new QRadioButton(QStringLiteral("&http-equiv"));
    m_httpEquiv->setObjectName(QStringLiteral("optMetaType0"));
    // http-equiv is the starting kind, which makes fillNames at the end of the constructor read
    // metae.txt.
    m_httpEquiv->setChecked(true);
    m_name = new QRadioButton(QStringLiteral("&name"));
    m_name->setObjectName(QStringLiteral("optMetaType1"));
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_httpEquiv);
    kinds->addWidget(m_name);
    kinds->addStretch(1);

    m_metaName = new QComboBox;
    m_metaName->setObjectName(QStringLiteral("cboMetaName"));
    m_metaName->setEditable(true);
    // With NoInsert, typed names are not added to the list. The typed text still serves as the
    // current text that addTag uses.
    m_metaName->setInsertPolicy(QComboBox::NoInsert);
    m_content = new QLineEdit;
    m_content->setObjectName(QStringLiteral("txtMetaContent"));
    m_choose = new QComboBox;
    m_choose->setObjectName(QStringLiteral("cboMetaChoose"));
    m_choose->setEditable(true);
    m_choose->setInsertPolicy(QComboBox::NoInsert);
    // The list starts hidden; nameChanged decides which of the two value fields shows.
    m_choose->hide();
    // The list lies over the text box: one of them shows.
    auto *valueField = new QWidget;
    auto *valueLayout = new QHBoxLayout(valueField);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    valueLayout->addWidget(m_content);
    valueLayout->addWidget(m_choose);

    auto *form = new QFormLayout;
    form->addRow(kinds);
    auto *nameLabel = new QLabel(QStringLiteral("Na&me:"));
    nameLabel->setBuddy(m_metaName);
    form->addRow(nameLabel, m_metaName);
    auto *valueLabel = new QLabel(QStringLiteral("&Value:"));
    // The label's buddy stays the text box, even while the list shows in its place.
    valueLabel->setBuddy(m_content);
    form->addRow(valueLabel, valueField);

    auto *bar = new QToolBar;
    bar->setObjectName(QStringLiteral("tbMetaTag"));
    m_new = bar->addAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QString());
    m_new->setObjectName(QStringLiteral("New"));
    m_new->setToolTip(QStringLiteral("Add"));
    m_remove = bar->addAction(style()->standardIcon(QStyle::SP_DialogDiscardButton), QString());
    m_remove->setObjectName(QStringLiteral("Remove"));
    m_remove->setToolTip(QStringLiteral("Remove"));
    m_removeAll = bar->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QString());
    m_removeAll->setObjectName(QStringLiteral("RemoveAll"));
    m_removeAll->setToolTip(QStringLiteral("Remove all"));
    auto *barRow = new QHBoxLayout;
    barRow->addWidget(new QLabel(QStringLiteral("Metatags:")));
    barRow->addStretch(1);
    barRow->addWidget(bar);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lstMetaTags"));
    // Sorting is on, so added lines do not keep the order they were added in. lines() returns them
    // in the sorted order.
    m_list->setSortingEnabled(true);
    // The filter lets eventFilter catch the Delete key on the list.
    m_list->installEventFilter(this);
    m_list->setMinimumWidth(460);

    const DialogButtons row = DialogButtons::okCancelHelp(this, mHelp::CtxMetaTags);
    QDialogButtonBox *buttons = row.box;

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(barRow);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    // Only m_httpEquiv is connected. The two radio buttons are exclusive, so its toggled signal
    // fires on every switch of kind, either way.
    connect(m_httpEquiv, &QRadioButton::toggled, this, [this] { fillNames(); });
    connect(m_metaName, &QComboBox::currentTextChanged, this, &frmMetaTags::nameChanged);
    connect(m_new, &QAction::triggered, this, &frmMetaTags::addTag);
    connect(m_remove, &QAction::triggered, this, &frmMetaTags::removeTag);
    connect(m_removeAll, &QAction::triggered, this, &frmMetaTags::removeAll);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &frmMetaTags::UpdateButtons);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu's entries copy the enabled state of the toolbar actions, after the line under the
    // mouse has become current.
    connect(m_list, &QListWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The right button first selects the line under the mouse.
        if (QListWidgetItem *item = m_list->itemAt(pos))
            m_list->setCurrentItem(item);
        QMenu menu;
        QAction *remove = menu.addAction(QStringLiteral("Remove\tDel"), this,
                                         &frmMetaTags::removeTag);
        remove->setEnabled(m_remove->isEnabled());
        QAction *all = menu.addAction(QStringLiteral("Remove all"), this, &frmMetaTags::removeAll);
        all->setEnabled(m_removeAll->isEnabled());
        menu.exec(m_list->viewport()->mapToGlobal(pos));
    });
    // Fills the names for the starting kind; fillNames also sets the value field. The buttons are
    // set after that, for the still empty list.
    fillNames();
    UpdateButtons();
}

frmMetaTags::~frmMetaTags()
{
    mMain::SetContextHelp(false);
}

QStringList frmMetaTags::lines() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

// Any result other than Accepted, such as closing the window, leaves m_cancel true.
void frmMetaTags::done(int result)
{
    m_cancel = result != Accepted;
    QDialog::done(result);
}

// The kind picks the file. Clearing first keeps names of the other kind from staying. The explicit
// nameChanged call sets the value for whichever name is now current, whether or not the signals
// already did.
void frmMetaTags::fillNames()
{
    const QString file = m_httpEquiv->isChecked() ? QStringLiteral("metae.txt")
                                                  : QStringLiteral("metan.txt");
    m_metaName->clear();
    mMain::FillCombo(m_configDir + file, m_metaName);
    nameChanged(m_metaName->currentText());
}

// A single offered value shows the text box and replaces what was typed there. A list is filled
// either from the offer's fixed choices or from a file in configDir.
void frmMetaTags::nameChanged(const QString &name)
{
    using S = MetaTags::Offer::Source;
    const MetaTags::Offer offer = MetaTags::OfferFor(name, m_context);
    if (!offer.isList()) {
        m_choose->hide();
        m_content->show();
        m_content->setText(offer.value);
        return;
    }
    m_choose->clear();
    if (offer.source == S::Fixed)
        m_choose->addItems(offer.choices);
    else
        mMain::FillCombo(m_configDir
                             + (offer.source == S::Languages ? QStringLiteral("lang.txt")
                                                             : QStringLiteral("doctype.txt")),
                         m_choose);
    // With no suggested value, the first entry is picked, or none (-1) when the list is empty.
    // Otherwise setCurrentText shows the suggested value in the editable list.
    if (offer.value.isEmpty())
        m_choose->setCurrentIndex(m_choose->count() > 0 ? 0 : -1);
    else
        m_choose->setCurrentText(offer.value);
    m_content->hide();
    m_choose->show();
}

void frmMetaTags::addTag()
{
    // Whichever value field is showing supplies the value; a hidden text box means the list is in
    // use.
    const QString value = m_content->isHidden() ? m_choose->currentText() : m_content->text();
    // The line is built from the kind, the name as typed, the value and the tag case. A duplicate
    // line is added as it is.
    m_list->addItem(MetaTags::Line(m_httpEquiv->isChecked(), m_metaName->currentText(), value,
                                   m_tagLcase));
    UpdateButtons();
}

void frmMetaTags::removeTag()
{
    // Deleting the item removes it from the list. With no current item, the pointer is null and
    // delete does nothing.
    delete m_list->currentItem();
    UpdateButtons();
}

void frmMetaTags::removeAll()
{
    m_list->clear();
    UpdateButtons();
}

void frmMetaTags::UpdateButtons()
{
    // Remove needs a current item that is also selected. Remove all needs at least one line.
    m_remove->setEnabled(m_list->currentItem() && m_list->currentItem()->isSelected());
    m_removeAll->setEnabled(m_list->count() > 0);
}

bool frmMetaTags::eventFilter(QObject *watched, QEvent *event)
{
    // Delete acts only while Remove is enabled. Returning true keeps the key from going on to the
    // list; every other event goes to the base class.
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && m_remove->isEnabled()) {
        removeTag();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
