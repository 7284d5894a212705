// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Find in Files": the folder list, the search text and the search's options.
#include "tools/frmFindInFiles.h"

#include "editor_config/HelpRequest.h"
#include "editor_config/mHelpView.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "tools/FfPaths.h"
#include "widgets/DrawnIcon.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Creates a check box with an object name, which lets findChild locate it, and with a preset
// state.
QCheckBox *box(QWidget *parent, const char *name, const QString &caption, bool on)
{
    auto *b = new QCheckBox(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setChecked(on);
    return b;
}

} // namespace

// Two files are used: the options come from iniFile through FindRequest, and the folders with
// their check states come from listFile through FfPaths. Only cmdFind writes either file back.
frmFindInFiles::frmFindInFiles(const QString &iniFile, const QString &listFile, bool projectOpen,
                               QWidget *parent)
    : QDialog(parent), m_iniFile(iniFile), m_listFile(listFile)
{
    setObjectName(QStringLiteral("frmFindInFiles"));
    setWindowTitle(QStringLiteral("Find in Files"));
    // Loaded before the widgets are built, so each field starts with its stored value.
    m_request = FindRequest::load(iniFile);

    auto *top = new QVBoxLayout(this);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("Folder:"), this));
    folderRow->addStretch();
    m_tb = new QToolBar(this);
    m_tb->setObjectName(QStringLiteral("tbFindInFiles"));
    m_tb->setIconSize(QSize(16, 16));
    // Each action gets a DrawnIcon made from a theme name and a fallback glyph. It also gets an
    // object name, and the tip serves as both its text and its tooltip.
    auto tool = [this](const char *name, const QString &tip, const QString &theme,
                       const QString &glyph) {
        QAction *a = m_tb->addAction(DrawnIcon::make(theme, glyph), tip);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(tip);
        return a;
    };
    m_actNew = tool("New", QStringLiteral("Add folder"), QStringLiteral("folder-new"), "+");
    m_actRemove = tool("Remove", QStringLiteral("Remove folder"), QStringLiteral("list-remove"),
                       QStringLiteral("-"));
    m_actRemoveAll = tool("RemoveAll", QStringLiteral("Remove all"),
                          QStringLiteral("edit-clear"), QStringLiteral("x"));
    m_actSelectAll = tool("SelectAll", QStringLiteral("Select all"),
                          QStringLiteral("edit-select-all"), QStringLiteral("\u2611"));
    m_actDeselectAll = tool("DeselectAll", QStringLiteral("Deselect all"),
                            QStringLiteral("edit-select-none"), QStringLiteral("\u2610"));
    folderRow->addWidget(m_tb);
    top->addLayout(folderRow);

    m_lstPaths = new QListWidget(this);
    m_lstPaths->setObjectName(QStringLiteral("lstPaths"));
    m_lstPaths->setMinimumSize(420, 140);
    m_lstPaths->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter gives the list its Insert and Delete keys.
    m_lstPaths->installEventFilter(this);
    // Each stored entry becomes a checkable row with its saved state. Entries are shown as read,
    // with no cleanFolder and no duplicate check, unlike addFolder.
    for (const FfPaths::Entry &e : FfPaths::read(listFile)) {
        auto *item = new QListWidgetItem(e.path, m_lstPaths);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(e.checked ? Qt::Checked : Qt::Unchecked);
    }
    // Making the first row current lets Remove work at once. The currentRowChanged connection is
    // made later, so updateButtons is called explicitly at the end.
    if (m_lstPaths->count() > 0)
        m_lstPaths->setCurrentRow(0);
    top->addWidget(m_lstPaths);

    m_chkProject = box(this, "chkProject", QStringLiteral("Include P&roject files"),
                       m_request.project);
    // With no project open, the box is disabled but keeps its stored state, and cmdFind still
    // saves that state.
    m_chkProject->setEnabled(projectOpen);
    m_chkClearOutp = box(this, "chkClearOutp", QStringLiteral("Clear Output Window first"),
                         m_request.clear);
    top->addWidget(m_chkProject);
    top->addWidget(m_chkClearOutp);

    auto *program = new QGroupBox(QStringLiteral("Program options"), this);
    auto *pf = new QFormLayout(program);
    m_txtFileFilter = new QLineEdit(m_request.fileFilter, program);
    m_txtFileFilter->setObjectName(QStringLiteral("txtFileFilter"));
    auto *filterLabel = new QLabel(QStringLiteral("&File filter:"), program);
    filterLabel->setBuddy(m_txtFileFilter);
    pf->addRow(filterLabel, m_txtFileFilter);
    m_chkIdle = box(program, "chkIdle", QStringLiteral("Some &idle time (slower)"),
                    m_request.idle);
    m_chkDispLines = box(program, "chkDispLines", QStringLiteral("Display Linetext"),
                         m_request.dispLines);
    pf->addRow(m_chkIdle);
    pf->addRow(m_chkDispLines);
    top->addWidget(program);

    auto *search = new QGroupBox(QStringLiteral("Search options"), this);
    auto *sf = new QFormLayout(search);
    m_txtFindWhat = new QLineEdit(m_request.findWhat, search);
    m_txtFindWhat->setObjectName(QStringLiteral("txtFindWhat"));
    auto *findLabel = new QLabel(QStringLiteral("Search &text:"), search);
    findLabel->setBuddy(m_txtFindWhat);
    sf->addRow(findLabel, m_txtFindWhat);
    m_chkMatchCase = box(search, "chkMatchCase", QStringLiteral("&Match case"),
                         m_request.matchCase);
    sf->addRow(m_chkMatchCase);
    m_chkRegex = box(search, "chkRegex", QStringLiteral("Regular e&xpression"), m_request.regex);
    sf->addRow(m_chkRegex);
    m_chkSubfolders = box(search, "chkSubfolders", QStringLiteral("&Subfolders"),
                          m_request.subfolders);
    sf->addRow(m_chkSubfolders);
    top->addWidget(search);

    auto *buttons = new QDialogButtonBox(this);
    // Only the clicked signal is wired, to cmdFind. The box's accepted signal is not connected, so
    // the dialog is accepted only after cmdFind has saved.
    m_cmdFind = buttons->addButton(QStringLiteral("Find"), QDialogButtonBox::AcceptRole);
    m_cmdFind->setObjectName(QStringLiteral("cmdFind"));
    m_cmdFind->setDefault(true);
    // Cancel rejects without saving anything and leaves m_cancel true.
    QPushButton *cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    QPushButton *help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("cmdHelp"));
    top->addWidget(buttons);

    m_context = new QMenu(this);
    // The "\tIns" and "\tDel" texts only show the keys. eventFilter handles the keys themselves.
    m_ctxNew = m_context->addAction(QStringLiteral("New...\tIns"));
    m_ctxRemove = m_context->addAction(QStringLiteral("Remove folder\tDel"));

    connect(m_actNew, &QAction::triggered, this, &frmFindInFiles::cmdNew);
    connect(m_ctxNew, &QAction::triggered, this, &frmFindInFiles::cmdNew);
    connect(m_actRemove, &QAction::triggered, this, &frmFindInFiles::cmdRemove);
    connect(m_ctxRemove, &QAction::triggered, this, &frmFindInFiles::cmdRemove);
    connect(m_actRemoveAll, &QAction::triggered, this, &frmFindInFiles::cmdRemoveAll);
    connect(m_actSelectAll, &QAction::triggered, this, [this] { setAllChecked(true); });
    connect(m_actDeselectAll, &QAction::triggered, this, [this] { setAllChecked(false); });
    connect(m_lstPaths, &QListWidget::currentRowChanged, this, &frmFindInFiles::updateButtons);
    // Right-clicking a row makes it current, so Remove acts on it; right-clicking empty space
    // keeps the current row. The buttons are refreshed before the menu opens.
    connect(m_lstPaths, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (QListWidgetItem *item = m_lstPaths->itemAt(p))
            m_lstPaths->setCurrentItem(item);
        updateButtons();
        m_context->popup(m_lstPaths->viewport()->mapToGlobal(p));
    });
    connect(m_cmdFind, &QPushButton::clicked, this, &frmFindInFiles::cmdFind);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [] { mHelpView::ShowHelp(mHelp::CtxFindInFiles); });
    // F1 and the Help button open the same help context.
    mHelpView::InstallF1(this, mHelp::CtxFindInFiles);
    updateButtons();
    // The stored search text is selected, so typing replaces it.
    m_txtFindWhat->setFocus();
    m_txtFindWhat->selectAll();
}

// Reads the live check states, so after Cancel the result still reflects unsaved changes.
QStringList frmFindInFiles::checkedFolders() const
{
    QStringList out;
    for (int i = 0; i < m_lstPaths->count(); ++i)
        if (m_lstPaths->item(i)->checkState() == Qt::Checked)
            out.append(m_lstPaths->item(i)->text());
    return out;
}

bool frmFindInFiles::addFolder(const QString &folder)
{
    // Both sides go through cleanFolder, so two spellings of the same folder count as duplicates.
    const QString clean = FfPaths::cleanFolder(folder);
    for (int i = 0; i < m_lstPaths->count(); ++i) {
        if (FfPaths::cleanFolder(m_lstPaths->item(i)->text()) == clean) {
            // The message appears and the list stays unchanged.
            Prompter::instance().message(QStringLiteral("You added this folder already."),
                                         Prompter::Critical, Prompter::OkOnly);
            return false;
        }
    }
    // The cleaned form is stored, not the text as given. The new row becomes current, so Remove
    // applies to it.
    auto *item = new QListWidgetItem(clean, m_lstPaths);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    m_lstPaths->setCurrentItem(item);
    updateButtons();
    return true;
}

void frmFindInFiles::cmdNew()
{
    const int n = m_lstPaths->count();
    // The folder dialog starts at the last row's folder, or with no folder when the list is empty.
    const QString start = n > 0 ? m_lstPaths->item(n - 1)->text() : QString();
    const QString dir = Prompter::instance().folder(QStringLiteral("Browse for Folder"), start);
    if (!dir.isEmpty())
        addFolder(dir);
}

void frmFindInFiles::cmdRemove()
{
    const int row = m_lstPaths->currentRow();
    if (row < 0)
        return;
    // takeItem only detaches the row, so it is deleted here. The first row then becomes current
    // rather than a neighbour; for example, removing row 3 of 5 makes row 0 current.
    delete m_lstPaths->takeItem(row);
    if (m_lstPaths->count() > 0)
        m_lstPaths->setCurrentRow(0);
    updateButtons();
}

void frmFindInFiles::cmdRemoveAll()
{
    // clear deletes every item. With no current item left, updateButtons disables every action
    // except New.
    m_lstPaths->clear();
    updateButtons();
}

void frmFindInFiles::setAllChecked(bool checked)
{
    // Repainting is suspended so that a long list redraws once instead of once per row.
    m_lstPaths->setUpdatesEnabled(false);
    for (int i = 0; i < m_lstPaths->count(); ++i)
        m_lstPaths->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_lstPaths->setUpdatesEnabled(true);
    updateButtons();
}

void frmFindInFiles::updateButtons()
{
    // Remove needs a current item, while Remove all, Select all and Deselect all only need a row
    // to exist. Neither New action is ever disabled.
    const bool any = m_lstPaths->count() > 0;
    const bool current = m_lstPaths->currentItem() != nullptr;
    m_actRemove->setEnabled(current);
    m_ctxRemove->setEnabled(current);
    m_actRemoveAll->setEnabled(any);
    m_actSelectAll->setEnabled(any);
    m_actDeselectAll->setEnabled(any);
}

void frmFindInFiles::cmdFind()
{
    // The busy cursor lasts while both files are written and ends when busy goes out of scope.
    Hourglass busy;
    m_request.findWhat = m_txtFindWhat->text();
    m_request.fileFilter = m_txtFileFilter->text();
    m_request.matchCase = m_chkMatchCase->isChecked();
    m_request.regex = m_chkRegex->isChecked();
    m_request.subfolders = m_chkSubfolders->isChecked();
    m_request.project = m_chkProject->isChecked();
    m_request.clear = m_chkClearOutp->isChecked();
    m_request.dispLines = m_chkDispLines->isChecked();
    m_request.idle = m_chkIdle->isChecked();
    // Every field is saved as typed; an empty search text is not checked here.
    m_request.save(m_iniFile);
    QList<FfPaths::Entry> entries;
    for (int i = 0; i < m_lstPaths->count(); ++i)
        entries.append({m_lstPaths->item(i)->text(),
                        m_lstPaths->item(i)->checkState() == Qt::Checked});
    FfPaths::write(m_listFile, entries);
    // Cleared only on this path. Closing or cancelling keeps the default of true.
    m_cancel = false;
    accept();
}

bool frmFindInFiles::eventFilter(QObject *watched, QEvent *event)
{
    // Insert adds a folder and Delete removes the current one while the list has the focus.
    if (watched == m_lstPaths && event->type() == QEvent::KeyPress) {
        // Only unmodified Insert and Delete are caught. Delete is consumed even when Remove is
        // disabled, so the list never handles it.
        const auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Insert && ke->modifiers() == Qt::NoModifier) {
            cmdNew();
            return true;
        }
        if (ke->key() == Qt::Key_Delete && ke->modifiers() == Qt::NoModifier) {
            if (m_actRemove->isEnabled())
                cmdRemove();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
