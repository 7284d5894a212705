// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Helpfiles": the user's help files, their order and default file types.
#include "editor_config/frmFileType.h"

#include "base/AppPaths.h"
#include "base/mMain.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/mHelpView.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using mHelpFiles::HelpEntry;

namespace {
// Item data role that holds each row's entry key. Rows are matched to records in m_records by this
// key, so renaming or dragging a row never loses its entry.
constexpr int KeyRole = Qt::UserRole;
}

// Builds the widgets, wires the signals, then loads the entries from helpfiles.ini in the profile
// folder. Nothing is written back to that file except by cmdOK_Click.
frmFileType::frmFileType(const AppPaths &paths, QWidget *parent)
    : QDialog(parent), m_helpIni(paths.profileFile(QStringLiteral("helpfiles.ini"))),
      m_lvFileType(new QListWidget), m_tbFileType(new QToolBar),
      m_txtCommand(new QLineEdit), m_cmdBrowse(new QPushButton(QStringLiteral("..."))),
      m_chkDefHelp(new QCheckBox(
          QStringLiteral("Use this Helpfile as defaulthelp for the filetype..."))),
      m_cboFileType(new QComboBox)
{
    // The destructor turns this off again, so it stays on for as long as the dialog lives.
    mMain::SetContextHelp(true);
    setObjectName(QStringLiteral("frmFileType"));
    setWindowTitle(QStringLiteral("Helpfiles"));
    m_lvFileType->setObjectName(QStringLiteral("lvFileType"));
    m_tbFileType->setObjectName(QStringLiteral("tbFileType"));
    m_txtCommand->setObjectName(QStringLiteral("txtCommand"));
    m_cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    m_cmdBrowse->setToolTip(QStringLiteral("Durchsuchen"));
    // The button is one and a half times as wide as it is high, e.g. 36 pixels wide for a height
    // of 24.
    m_cmdBrowse->setFixedWidth(m_cmdBrowse->sizeHint().height() * 3 / 2);
    m_chkDefHelp->setObjectName(QStringLiteral("chkDefHelp"));
    m_cboFileType->setObjectName(QStringLiteral("cboFileType"));

    m_actNew = m_tbFileType->addAction(QIcon::fromTheme(QStringLiteral("list-add")),
                                       QStringLiteral("New"), this, &frmFileType::cmdNew);
    m_actRemove = m_tbFileType->addAction(QIcon::fromTheme(QStringLiteral("list-remove")),
                                          QStringLiteral("Remove"), this,
                                          &frmFileType::cmdRemove);
    m_actUp = m_tbFileType->addAction(QIcon::fromTheme(QStringLiteral("go-up")),
                                      QStringLiteral("Up"), this, &frmFileType::cmdUp);
    m_actDown = m_tbFileType->addAction(QIcon::fromTheme(QStringLiteral("go-down")),
                                        QStringLiteral("Down"), this, &frmFileType::cmdDown);
    m_tbFileType->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Rows are renamed in place, and the new text reaches the entry through the itemChanged
    // connection below.
    m_lvFileType->setEditTriggers(QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::SelectedClicked);
    // Rows are reordered by dragging. The saved order is the row order alone, because entries()
    // walks the rows, so m_records itself is never reordered.
    m_lvFileType->setDragDropMode(QAbstractItemView::InternalMove);
    m_lvFileType->setDefaultDropAction(Qt::MoveAction);
    m_lvFileType->setContextMenuPolicy(Qt::CustomContextMenu);
    // The combo's positions are the values stored in helpfor, so its item order must match
    // fileTypeNames.
    m_cboFileType->addItems(mHelpFiles::fileTypeNames());
    m_cboFileType->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Helpfiles:")));
    layout->addWidget(m_tbFileType);
    layout->addWidget(m_lvFileType, 1);
    auto *fileRow = new QHBoxLayout;
    auto *fileLabel = new QLabel(QStringLiteral("&Helpfile:"));
    fileLabel->setBuddy(m_txtCommand);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_txtCommand, 1);
    fileRow->addWidget(m_cmdBrowse);
    layout->addLayout(fileRow);
    auto *frame = new QGroupBox;
    auto *fl = new QVBoxLayout(frame);
    fl->addWidget(m_chkDefHelp);
    auto *note1 = new QLabel(QStringLiteral(
        "You can define for each filetype a separate default Helpfile, choose here, with "
        "which filetype this Helpfile should be associated."));
    auto *note2 = new QLabel(QStringLiteral(
        "If you associate for one filetype more than one default helpfiles, the first is "
        "used."));
    note1->setWordWrap(true);
    note2->setWordWrap(true);
    fl->addWidget(note1);
    fl->addWidget(note2);
    fl->addWidget(m_cboFileType);
    layout->addWidget(frame);

    auto *buttons = new QDialogButtonBox;
    auto *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    auto *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    auto *help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    help->setObjectName(QStringLiteral("cmdHelp"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    // OK goes through cmdOK_Click, which saves and then accepts.
    connect(ok, &QPushButton::clicked, this, &frmFileType::cmdOK_Click);
    // Cancel starts true and only cmdOK_Click clears it, so closing by Esc or the title bar also
    // counts as cancelled.
    connect(cancel, &QPushButton::clicked, this, [this] {
        Cancel = true;
        reject();
    });
    connect(help, &QPushButton::clicked, this, [] { mHelpView::ShowHelp(mHelp::CtxHelpfiles); });
    mHelpView::InstallF1(this, mHelp::CtxHelpfiles);

    // Every change goes into the selected entry at once.
    connect(m_lvFileType, &QListWidget::currentItemChanged, this, [this] { showSelected(); });
    // A rename is written straight into the record whose key the row carries.
    connect(m_lvFileType, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (HelpEntry *e = entryFor(item)) e->name = item->text();
    });
    connect(m_lvFileType, &QListWidget::customContextMenuRequested, this,
            &frmFileType::showContextMenu);
    // editingFinished fires on Enter or when the box loses focus. Typed text is also stored
    // explicitly before anything that changes or moves the selection, because showSelected then
    // overwrites the box.
    connect(m_txtCommand, &QLineEdit::editingFinished, this, &frmFileType::storeFile);
    // clicked, unlike toggled, fires only on the user's click, so showSelected's setChecked never
    // writes back into an entry.
    connect(m_chkDefHelp, &QCheckBox::clicked, this, [this](bool on) {
        if (HelpEntry *e = selectedEntry()) e->usehelp = on;
        updateEnabling();
    });
    // activated likewise fires only on a user choice, not on showSelected's setCurrentIndex.
    connect(m_cboFileType, &QComboBox::activated, this, [this](int index) {
        if (HelpEntry *e = selectedEntry()) e->helpfor = qint16(index);
    });
    // The file dialog starts at the current text. setText does not emit editingFinished, so the
    // chosen file is stored explicitly.
    connect(m_cmdBrowse, &QPushButton::clicked, this, [this] {
        Prompter::FileRequest req;
        req.title = QStringLiteral("Browse");
        req.filter = QStringLiteral("Helpfiles (*.hlp *.chm);;HTML Documents (*.htm *.html);;"
                                    "All Files (*)");
        req.fileName = m_txtCommand->text();
        const QStringList files = Prompter::instance().openFiles(req);
        if (files.isEmpty()) return;
        m_txtCommand->setText(files.first());
        storeFile();
    });

    // The records are read once, and all edits stay in this list until OK.
    m_records = mHelpFiles::readHelpFiles(m_helpIni);
    for (const HelpEntry &e : m_records) {
        auto *item = new QListWidgetItem(e.name, m_lvFileType);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
        item->setData(KeyRole, e.key);
    }
    // showSelected is called even for an empty list, so the fields are still cleared and disabled.
    if (m_lvFileType->count() > 0) m_lvFileType->setCurrentRow(0);
    showSelected();
    resize(480, 520);
}

frmFileType::~frmFileType() { mMain::SetContextHelp(false); }

// The hourglass covers building the dialog, and NormalCursor restores the normal pointer only
// while it runs. The result is true only after cmdOK_Click cleared Cancel.
bool frmFileType::mnuHelpCustomize_Click(const AppPaths &paths, QWidget *parent)
{
    Hourglass busy;
    frmFileType dialog(paths, parent);
    {
        NormalCursor normal;
        dialog.exec();
    }
    return !dialog.Cancel;
}

// Linear search of m_records by the item's key. It returns nullptr for a null item or when no
// record has that key.
HelpEntry *frmFileType::entryFor(const QListWidgetItem *item)
{
    if (!item) return nullptr;
    const QString key = item->data(KeyRole).toString();
    for (HelpEntry &e : m_records)
        if (e.key == key) return &e;
    return nullptr;
}

HelpEntry *frmFileType::selectedEntry() { return entryFor(m_lvFileType->currentItem()); }

// Rows are visited in their shown order, and each takes the record with its key. A record removed
// by cmdRemove has no row left, so it is not written.
QList<HelpEntry> frmFileType::entries() const
{
    QList<HelpEntry> out;
    for (int row = 0; row < m_lvFileType->count(); ++row) {
        const QString key = m_lvFileType->item(row)->data(KeyRole).toString();
        for (const HelpEntry &e : m_records)
            if (e.key == key) out.append(e);
    }
    return out;
}

// Fills the fields from the current entry, or empties and unchecks them when there is none. A
// helpfor outside the combo's range, such as -1, shows the first type.
void frmFileType::showSelected()
{
    const HelpEntry *e = selectedEntry();
    m_txtCommand->setText(e ? e->file : QString());
    m_chkDefHelp->setChecked(e && e->usehelp);
    const int type = e ? e->helpfor : 0;
    m_cboFileType->setCurrentIndex(type >= 0 && type < m_cboFileType->count() ? type : 0);
    updateEnabling();
}

// Everything but New depends on a current row, and the file type combo also needs the default-help
// box ticked.
void frmFileType::updateEnabling()
{
    const bool selected = m_lvFileType->currentItem() != nullptr;
    for (QWidget *w : {static_cast<QWidget *>(m_txtCommand), static_cast<QWidget *>(m_cmdBrowse),
                       static_cast<QWidget *>(m_chkDefHelp)})
        w->setEnabled(selected);
    m_actRemove->setEnabled(selected);
    m_actUp->setEnabled(selected);
    m_actDown->setEnabled(selected);
    m_cboFileType->setEnabled(selected && m_chkDefHelp->isChecked());
}

void frmFileType::storeFile()
{
    if (HelpEntry *e = selectedEntry()) e->file = m_txtCommand->text();
}

void frmFileType::cmdNew()
{
    // The limit counts rows, not records, so removed entries do not count towards it.
    if (m_lvFileType->count() >= mHelpFiles::MaxHelpEntries) {
        Prompter::instance().message(QStringLiteral("The count of Helpfiles must not exceed 255."),
                                     Prompter::Critical, Prompter::OkOnly);
        return;
    }
    // Stores the current entry's text before the new row becomes current and showSelected refills
    // the box.
    storeFile();
    HelpEntry e;
    e.name = QStringLiteral("New Help");
    // newItemKey gets all records, removed ones included.
    e.key = mHelpFiles::newItemKey(m_records);
    m_records.append(e);
    auto *item = new QListWidgetItem(e.name, m_lvFileType);
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    item->setData(KeyRole, e.key);
    // Making the row current shows its empty fields, and editItem then opens its name for typing.
    m_lvFileType->setCurrentItem(item);
    m_lvFileType->editItem(item);
}

// The record stays in m_records with an empty key, so no row matches it any more and entries()
// leaves it out.
void frmFileType::cmdRemove()
{
    QListWidgetItem *item = m_lvFileType->currentItem();
    if (!item) return;
    if (HelpEntry *e = entryFor(item)) e->key.clear();
    // Deleting the item makes another row current, or none; showSelected then shows that row or
    // clears the fields.
    delete item;
    showSelected();
}

// Moves the current row by step. For example, row 0 with step -1 gives to = -1 and nothing
// happens, and the same holds for a move past the last row.
void frmFileType::moveSelected(int step)
{
    const int row = m_lvFileType->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_lvFileType->count()) return;
    // takeItem changes the current row and so triggers showSelected, which would overwrite unsaved
    // text in the box.
    storeFile();
    QListWidgetItem *item = m_lvFileType->takeItem(row);
    m_lvFileType->insertItem(to, item);
    // Taking the row out made another row current, so the moved row is selected again.
    m_lvFileType->setCurrentItem(item);
}

void frmFileType::cmdUp() { moveSelected(-1); }

void frmFileType::cmdDown() { moveSelected(1); }

// Stores text still in the box, writes the entries in list order, and closes with Cancel false.
void frmFileType::cmdOK_Click()
{
    Hourglass busy;
    storeFile();
    Cancel = false;
    mHelpFiles::writeHelpFiles(m_helpIni, entries());
    accept();
}

// pos arrives in viewport coordinates. Actions that need a row are disabled when there is none,
// while New is always available.
void frmFileType::showContextMenu(const QPoint &pos)
{
    QMenu menu(this);
    const bool selected = m_lvFileType->currentItem() != nullptr;
    QAction *edit = menu.addAction(QStringLiteral("Edit"));
    menu.addAction(QStringLiteral("New"), this, &frmFileType::cmdNew);
    QAction *up = menu.addAction(QStringLiteral("Up"), this, &frmFileType::cmdUp);
    QAction *down = menu.addAction(QStringLiteral("Down"), this, &frmFileType::cmdDown);
    QAction *remove = menu.addAction(QStringLiteral("Remove"), this, &frmFileType::cmdRemove);
    for (QAction *a : {edit, up, down, remove}) a->setEnabled(selected);
    connect(edit, &QAction::triggered, this,
            [this] { m_lvFileType->editItem(m_lvFileType->currentItem()); });
    menu.exec(m_lvFileType->viewport()->mapToGlobal(pos));
}
