// SPDX-License-Identifier: GPL-3.0-or-later
// "Configure Tools": edits the list of external tools kept in tooldef.ini.
#include "tools/frmTools.h"

#include "platform/Hourglass.h"
#include "platform/Prompter.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *smallButton(QWidget *parent, const QString &text, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    return b;
}

} // namespace

// Every tool lives in m_records under a key "Item<n>", stored in its row's UserRole. The list
// holds only the names and order, while the fields edit the record of the current row. m_showing
// makes store() return early while code fills the fields or rebuilds rows.
frmTools::frmTools(const QList<ToolDef> &tools, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTools"));
    setWindowTitle(QStringLiteral("Configure Tools"));

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Toolsmenu:"), this));
    auto *tbTools = new QToolBar(this);
    tbTools->setObjectName(QStringLiteral("tbTools"));
    actNew = tbTools->addAction(QStringLiteral("New"), this, &frmTools::newTool);
    actRemove = tbTools->addAction(QStringLiteral("Remove"), this, &frmTools::removeTool);
    // Up and Down shift the current tool by one row through move.
    actUp = tbTools->addAction(QStringLiteral("Up"), this, [this] { move(-1); });
    actDown = tbTools->addAction(QStringLiteral("Down"), this, [this] { move(1); });
    // Edit is used only in the context menu. It starts in-place renaming of the current row.
    actEdit = new QAction(QStringLiteral("Edit"), this);
    connect(actEdit, &QAction::triggered, this, [this] {
        if (lvTools->currentItem()) lvTools->editItem(lvTools->currentItem());
    });
    left->addWidget(tbTools);

    lvTools = new QListWidget(this);
    lvTools->setObjectName(QStringLiteral("lvTools"));
    // Rows can be dragged. tools() reads the order from the list, so a drag also reorders the
    // saved tools.
    lvTools->setDragDropMode(QAbstractItemView::InternalMove);
    // Renaming starts with the edit key or a click on an already selected row, so a plain click
    // only selects.
    lvTools->setEditTriggers(QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::SelectedClicked);
    lvTools->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvTools, &QListWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The menu is built for each request and shares the toolbar's actions, so their enabled
        // state matches.
        QMenu menu(this);
        menu.addAction(actEdit);
        menu.addAction(actNew);
        menu.addAction(actUp);
        menu.addAction(actDown);
        menu.addAction(actRemove);
        menu.exec(lvTools->viewport()->mapToGlobal(p));
    });
    left->addWidget(lvTools, 1);

    auto *top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addWidget(buildFields(), 3);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                             | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Help"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { emit helpRequested(23); });

    auto *all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addWidget(buttons);

    // Keys are assigned from m_nextKey upward in load order, replacing any key the loaded tools
    // carried. For example, three tools get Item0, Item1 and Item2, and m_nextKey ends at 3.
    for (ToolDef t : tools) {
        t.key = QStringLiteral("Item%1").arg(m_nextKey++);
        addItem(t);
    }
    connect(lvTools, &QListWidget::currentItemChanged, this, [this] { showCurrent(); });
    // itemChanged fires for any change to a row. Changes made while m_showing is set, and renames
    // of a row that is not current, are skipped so that no record gets another row's fields.
    connect(lvTools, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // Finishing the label edit stores the name with all fields shown.
        if (m_showing || item != lvTools->currentItem()) return;
        store();
    });
    // showCurrent is also called directly so that an empty list disables the fields; with no rows,
    // no currentItemChanged fires.
    if (lvTools->count() > 0) lvTools->setCurrentRow(0);
    showCurrent();
    resize(640, 420);
}

QWidget *frmTools::buildFields()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    auto *lblCommand = new QLabel(QStringLiteral("&Command:"), box);
    txtCommand = new QLineEdit(box);
    txtCommand->setObjectName(QStringLiteral("txtCommand"));
    lblCommand->setBuddy(txtCommand);
    auto *browseCmd = smallButton(box, QStringLiteral("..."), QStringLiteral("Browse"));
    auto *args = smallButton(box, QStringLiteral(">"), QStringLiteral("Arguments"));
    args->setPopupMode(QToolButton::InstantPopup);
    auto *argMenu = new QMenu(args);
    argMenu->addAction(QStringLiteral("Filename"), this, [this] {
        // setText emits no editingFinished, so store() is called to update the record at once.
        // "Filepath" below appends " %P" the same way.
        txtCommand->setText(txtCommand->text() + QStringLiteral(" %1"));
        store();
    });
    argMenu->addAction(QStringLiteral("Filepath"), this, [this] {
        txtCommand->setText(txtCommand->text() + QStringLiteral(" %P"));
        store();
    });
    args->setMenu(argMenu);
    connect(browseCmd, &QToolButton::clicked, this, &frmTools::browseCommand);
    grid->addWidget(lblCommand, 0, 0);
    grid->addWidget(txtCommand, 0, 1);
    grid->addWidget(browseCmd, 0, 2);
    grid->addWidget(args, 0, 3);

    auto *lblDir = new QLabel(QStringLiteral("Working&directory:"), box);
    txtDir = new QLineEdit(box);
    txtDir->setObjectName(QStringLiteral("txtDir"));
    lblDir->setBuddy(txtDir);
    auto *browseDirButton = smallButton(box, QStringLiteral("..."), QStringLiteral("Browse"));
    auto *consts = smallButton(box, QStringLiteral(">"), QStringLiteral("Constants"));
    consts->setPopupMode(QToolButton::InstantPopup);
    auto *constMenu = new QMenu(consts);
    const QList<QPair<QString, QString>> constants = {
        {QStringLiteral("Documentpath"), QStringLiteral("${Document}")},
        {QStringLiteral("Programpath"), QStringLiteral("${Program}")},
        {QStringLiteral("Projectpath"), QStringLiteral("${Project}")}};
    for (const auto &c : constants) {
        const QString text = c.second;
        // Each action keeps its own copy of the text. Choosing one replaces the whole directory
        // field.
        constMenu->addAction(c.first, this, [this, text] {
            txtDir->setText(text);
            store();
        });
    }
    consts->setMenu(constMenu);
    connect(browseDirButton, &QToolButton::clicked, this, &frmTools::browseDir);
    grid->addWidget(lblDir, 1, 0);
    grid->addWidget(txtDir, 1, 1);
    grid->addWidget(browseDirButton, 1, 2);
    grid->addWidget(consts, 1, 3);

    auto *lblWindow = new QLabel(QStringLiteral("&Windowmode:"), box);
    cboWindow = new QComboBox(box);
    cboWindow->setObjectName(QStringLiteral("cboWindow"));
    cboWindow->addItems({QStringLiteral("Hidden"), QStringLiteral("Normal with focus"),
                         QStringLiteral("Minimized with focus"),
                         QStringLiteral("Maximized with focus"),
                         QStringLiteral("Normal without focus"),
                         QStringLiteral("Minimized without focus")});
    lblWindow->setBuddy(cboWindow);
    grid->addWidget(lblWindow, 2, 0);
    grid->addWidget(cboWindow, 2, 1, 1, 3);

    auto *options = new QGroupBox(QStringLiteral("Options"), box);
    auto *og = new QGridLayout(options);
    chkRedirect = new QCheckBox(QStringLiteral("&Redirect to Output Window"), options);
    chkRedirect->setObjectName(QStringLiteral("chkRedirect"));
    auto *lblRules = new QLabel(QStringLiteral("&Compilerfilter:"), options);
    cboOutputrules = new QComboBox(options);
    cboOutputrules->setObjectName(QStringLiteral("cboOutputrules"));
    cboOutputrules->setEditable(true);
    cboOutputrules->addItems({QStringLiteral("(%l)"), QStringLiteral("Line %l"),
                              QStringLiteral(":%l:"), QStringLiteral("line%l")});
    lblRules->setBuddy(cboOutputrules);
    chkWait = new QCheckBox(QStringLiteral("&Wait until program is closed"), options);
    chkWait->setObjectName(QStringLiteral("chkWait"));
    chkDos = new QCheckBox(QStringLiteral("Use &short filenames (8+3) (highly recommended)"),
                           options);
    chkDos->setObjectName(QStringLiteral("chkDos"));
    // Short names mean nothing on this system: the choice is kept for the tool list file but
    // not offered.
    chkDos->setVisible(false);
    chkBackup = new QCheckBox(QStringLiteral("Make Backup copy first (Filename.bak)"), options);
    chkBackup->setObjectName(QStringLiteral("chkBackup"));
    og->addWidget(chkRedirect, 0, 0, 1, 2);
    og->addWidget(lblRules, 1, 0);
    og->addWidget(cboOutputrules, 1, 1);
    og->addWidget(chkWait, 2, 0, 1, 2);
    og->addWidget(chkDos, 3, 0, 1, 2);
    og->addWidget(chkBackup, 4, 0, 1, 2);
    grid->addWidget(options, 3, 0, 1, 4);

    auto *save = new QGroupBox(QStringLiteral("Save"), box);
    auto *sg = new QGridLayout(save);
    // The button ids 0 to 2 are the values written to ToolDef::Save. showCurrent clamps the stored
    // value to that range.
    optSave = new QButtonGroup(this);
    const QStringList saveTexts = {QStringLiteral("&No"), QStringLiteral("&Only active Document"),
                                   QStringLiteral("&All")};
    for (int i = 0; i < saveTexts.size(); ++i) {
        auto *r = new QRadioButton(saveTexts.at(i), save);
        r->setObjectName(QStringLiteral("optSave%1").arg(i));
        optSave->addButton(r, i);
        sg->addWidget(r, 0, i);
    }
    chkPromtSave = new QCheckBox(QStringLiteral("&Prompt before saving"), save);
    chkPromtSave->setObjectName(QStringLiteral("chkPromtSave"));
    sg->addWidget(chkPromtSave, 1, 0, 1, 3);
    grid->addWidget(save, 4, 0, 1, 4);
    grid->setRowStretch(5, 1);

    // Check boxes, options and the window mode are stored on click; the texts when they lose
    // the focus (and when the dialog closes).
    for (QCheckBox *c : {chkRedirect, chkWait, chkDos, chkBackup, chkPromtSave})
        connect(c, &QCheckBox::clicked, this, &frmTools::store);
    connect(optSave, &QButtonGroup::idClicked, this, &frmTools::store);
    // activated fires only on a user's choice, unlike currentIndexChanged, so showCurrent setting
    // the index does not call store.
    connect(cboWindow, &QComboBox::activated, this, &frmTools::store);
    connect(cboOutputrules, &QComboBox::activated, this, &frmTools::store);
    connect(txtCommand, &QLineEdit::editingFinished, this, &frmTools::store);
    connect(txtDir, &QLineEdit::editingFinished, this, &frmTools::store);
    connect(cboOutputrules->lineEdit(), &QLineEdit::editingFinished, this, &frmTools::store);
    // The command's tooltip follows its text as it changes.
    connect(txtCommand, &QLineEdit::textChanged, this, &frmTools::updateCommandTip);

    // These widgets are enabled or disabled together depending on whether a tool is current.
    m_fields = {lblCommand, txtCommand, browseCmd, args, lblDir, txtDir, browseDirButton,
                consts, lblWindow, cboWindow, options, save};
    return box;
}

void frmTools::addItem(const ToolDef &tool)
{
    // insert replaces any record with the same key.
    m_records.insert(tool.key, tool);
    auto *item = new QListWidgetItem(tool.Name);
    item->setData(Qt::UserRole, tool.key);
    // Rows can be renamed and dragged but cannot be drop targets, so a drag only moves rows
    // between other rows.
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    const bool was = m_showing;
    // Signals raised while the row is added must not store the fields into any record. The earlier
    // value is restored, so a caller that already set m_showing keeps it.
    m_showing = true;
    lvTools->addItem(item);
    m_showing = was;
}

ToolDef *frmTools::current()
{
    QListWidgetItem *item = lvTools->currentItem();
    if (!item) return nullptr;
    // Looked up by the row's key. A missing key gives nullptr, just as having no current row does.
    auto it = m_records.find(item->data(Qt::UserRole).toString());
    return it == m_records.end() ? nullptr : &*it;
}

// Remove, Up, Down and Edit follow the fields; New stays enabled.
void frmTools::setFieldsEnabled(bool on)
{
    for (QWidget *w : m_fields) w->setEnabled(on);
    actRemove->setEnabled(on);
    actUp->setEnabled(on);
    actDown->setEnabled(on);
    actEdit->setEnabled(on);
}

void frmTools::showCurrent()
{
    // While this is set, each store() triggered by filling the fields returns early, so
    // half-filled fields never overwrite the record.
    m_showing = true;
    const ToolDef *t = current();
    setFieldsEnabled(t != nullptr);
    if (!t) {
        // With no tool, only the directory is cleared. The other fields keep their last values but
        // are disabled.
        txtDir->clear();
    } else {
        txtCommand->setText(t->Command);
        txtDir->setText(t->Dir);
        // A window value outside 0 to 5 shows as 1. For example, 7 shows as "Normal with focus",
        // and the next store writes 1 back.
        cboWindow->setCurrentIndex(t->Window >= 0 && t->Window <= 5 ? t->Window : 1);
        chkRedirect->setChecked(t->Console);
        cboOutputrules->setEditText(t->CFilter);
        chkWait->setChecked(t->Wait);
        chkDos->setChecked(t->DosFormat);
        chkBackup->setChecked(t->Backup);
        // Save is clamped to 0 to 2, so -1 selects "No" and 9 selects "All".
        if (QAbstractButton *b = optSave->button(qBound(0, t->Save, 2))) b->setChecked(true);
        chkPromtSave->setChecked(t->PromptSave);
    }
    m_showing = false;
}

void frmTools::store()
{
    // Writes every field into the current record. It is called on each field change, before
    // newTool and move change rows, and once more after OK.
    if (m_showing) return;
    ToolDef *t = current();
    if (!t) return;
    t->Name = lvTools->currentItem()->text();
    t->Command = txtCommand->text();
    t->Dir = txtDir->text();
    t->Window = qMax(0, cboWindow->currentIndex());
    t->Console = chkRedirect->isChecked();
    t->CFilter = cboOutputrules->currentText();
    t->Wait = chkWait->isChecked();
    t->DosFormat = chkDos->isChecked();
    t->Backup = chkBackup->isChecked();
    t->Save = qMax(0, optSave->checkedId());
    t->PromptSave = chkPromtSave->isChecked();
}

QList<ToolDef> frmTools::tools() const
{
    QList<ToolDef> list;
    for (int i = 0; i < lvTools->count(); ++i) {
        const QString key = lvTools->item(i)->data(Qt::UserRole).toString();
        // value() gives a default ToolDef for a missing key. Name is taken from the row, so a
        // rename counts even if store never ran for it.
        ToolDef t = m_records.value(key);
        t.Name = lvTools->item(i)->text();
        list << t;
    }
    return list;
}

void frmTools::newTool()
{
    // Saves the current fields before the new row becomes current.
    store();
    // Once the list reaches ToolFile::MaxTools, the message appears and nothing is added.
    if (lvTools->count() >= ToolFile::MaxTools) {
        Prompter::instance().message(QStringLiteral("The count of tools must not exceed 255."),
                                     Prompter::Critical, Prompter::OkOnly);
        return;
    }
    ToolDef t;
    while (m_records.contains(QStringLiteral("Item%1").arg(m_nextKey))) ++m_nextKey;
    t.key = QStringLiteral("Item%1").arg(m_nextKey++);
    t.Name = QStringLiteral("New Tool");
    t.Dir = QStringLiteral("${Document}");
    t.Window = 1;
    t.DosFormat = true;
    addItem(t);
    lvTools->setCurrentRow(lvTools->count() - 1);
    // Renaming of the new "New Tool" row starts at once.
    lvTools->editItem(lvTools->currentItem());
}

void frmTools::removeTool()
{
    QListWidgetItem *item = lvTools->currentItem();
    if (!item) return;
    // The record goes first. Deleting the row moves the current item, and with m_showing set no
    // store writes into the next record; showCurrent then shows whichever row became current.
    m_records.remove(item->data(Qt::UserRole).toString());
    m_showing = true;
    delete item;
    m_showing = false;
    showCurrent();
}

void frmTools::move(int by)
{
    // Stored first, because takeItem changes the current row and unsaved field edits would
    // otherwise be lost.
    store();
    const int row = lvTools->currentRow();
    const int to = row + by;
    // Out-of-range moves do nothing. For example, Up on row 0 gives a target of -1.
    if (row < 0 || to < 0 || to >= lvTools->count()) return;
    m_showing = true;
    QListWidgetItem *item = lvTools->takeItem(row);
    lvTools->insertItem(to, item);
    lvTools->setCurrentRow(to);
    m_showing = false;
    showCurrent();
}

void frmTools::browseCommand()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("All Files (*)");
    const QStringList files = Prompter::instance().openFiles(request);
    if (files.isEmpty()) return;
    // A name with blanks or quotes is quoted so the command still splits into the same words.
    QString file = files.first();
    // Any whitespace, quote, backslash, dollar sign or backtick causes quoting. For example,
    // /opt/my tool/run becomes '/opt/my tool/run'. replace runs on a copy, and its result is what
    // gets wrapped.
    if (file.contains(QRegularExpression(QStringLiteral("[\\s'\"\\\\$`]"))))
        file = QLatin1Char('\'') + QString(file).replace(QLatin1String("'"),
                                                         QLatin1String("'\\''"))
               + QLatin1Char('\'');
    txtCommand->setText(file);
    store();
}

void frmTools::browseDir()
{
    const QString dir =
        Prompter::instance().folder(QStringLiteral("Browse for Folder"), txtDir->text());
    if (dir.isEmpty()) return;
    txtDir->setText(dir);
    store();
}

void frmTools::updateCommandTip()
{
    const int width = txtCommand->fontMetrics().horizontalAdvance(txtCommand->text());
    // The full command is shown as a tooltip only when its text is wider than the box minus 8
    // pixels.
    txtCommand->setToolTip(width > txtCommand->width() - 8 ? txtCommand->text() : QString());
}

// Loads the tools from iniFile and, when help is given, forwards help numbers to it. It returns
// false on Cancel; after OK it returns the result of SaveTools.
bool frmTools::mnuToolsCustom_Click(const QString &iniFile, QWidget *parent,
                                    const std::function<void(int)> &help)
{
    frmTools dialog(ToolFile::LoadTools(iniFile), parent);
    // The dialog is the context object, so the connection ends together with it.
    if (help) connect(&dialog, &frmTools::helpRequested, &dialog, help);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Catches a last field edit that has not yet reached the record before the list is read.
    dialog.store();
    Hourglass busy;
    return ToolFile::SaveTools(iniFile, dialog.tools());
}
