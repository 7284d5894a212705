// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/frmTargets.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"
#include "elements/TargetLists.h"
#include "platform/Hourglass.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

namespace {

// Builds one list over a model. Editing is switched off because the lists only show what refresh()
// collected from the page, and uniform row heights let the view lay out long lists without
// measuring each row.
QListView *listView(QStringListModel *model, const char *name)
{
    auto *view = new QListView;
    view->setObjectName(QLatin1String(name));
    // Equal rows let the view lay out any number of rows without measuring each one.
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setModel(model);
    return view;
}

// Takes the list by value, so the caller's page-order list keeps its order. Case is ignored: "top"
// and "Bottom" come out as "Bottom", "top".
QStringList sorted(QStringList list)
{
    list.sort(Qt::CaseInsensitive);
    return list;
}

} // namespace

// Each list exists twice, once in page order and once sorted. refresh() fills both models of a
// pair, and the Sort boxes choose which view of each pair is visible.
frmTargets::frmTargets(Document document, const QString &iniFile,
                       std::function<void(int)> showHelp, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_document(std::move(document)), m_iniFile(iniFile),
      m_showHelp(std::move(showHelp))
{
    setObjectName(QStringLiteral("frmTargets"));
    setWindowTitle(QStringLiteral("All Targets"));
    setModal(false);

    // The models have the dialog as parent; the views get them in listView() and are reparented
    // when the layout takes them.
    m_references = new QStringListModel(this);
    m_referencesSorted = new QStringListModel(this);
    m_targets = new QStringListModel(this);
    m_targetsSorted = new QStringListModel(this);
    m_lstReference = listView(m_references, "lstReference");
    m_lstReferenceS = listView(m_referencesSorted, "lstReferenceS");
    m_lstTargets = listView(m_targets, "lstTargets");
    m_lstTargetsS = listView(m_targetsSorted, "lstTargetsS");
    m_sortReferences = new QCheckBox(QStringLiteral("&Sort"));
    m_sortReferences->setObjectName(QStringLiteral("chkSort1"));
    m_sortTargets = new QCheckBox(QStringLiteral("S&ort"));
    m_sortTargets->setObjectName(QStringLiteral("chkSort2"));
    m_newRef = new QLineEdit;
    m_newRef->setObjectName(QStringLiteral("txtNewRef"));
    m_newTarget = new QLineEdit;
    m_newTarget->setObjectName(QStringLiteral("txtNewTarget"));
    // Auto-default is off for every button here, so a button that gets focus does not become the
    // default button that Enter would press.
    auto button = [this](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *insertRef = button(QStringLiteral("&Insert"), "cmdInsertR");
    QPushButton *insertTarget = button(QStringLiteral("Inser&t"), "cmdInsertT");
    QPushButton *refreshButton = button(QStringLiteral("&Refresh"), "cmdRefresh");
    QPushButton *closeButton = button(QStringLiteral("C&lose"), "cmdClose");
    QPushButton *help = button(QStringLiteral("&Help"), "cmdHelp");

    auto *grid = new QGridLayout(this);
    auto *refLabel = new QLabel(QStringLiteral("Referen&ces:"));
    auto *targetLabel = new QLabel(QStringLiteral("Tar&gets:"));
    refLabel->setBuddy(m_lstReference);
    targetLabel->setBuddy(m_lstTargets);
    grid->addWidget(refLabel, 0, 0);
    grid->addWidget(targetLabel, 0, 1);
    grid->addWidget(m_lstReference, 1, 0);
    // Both views of a pair share one grid cell. showSorted() keeps exactly one of them visible, so
    // they never show side by side.
    grid->addWidget(m_lstReferenceS, 1, 0);
    grid->addWidget(m_lstTargets, 1, 1);
    grid->addWidget(m_lstTargetsS, 1, 1);
    grid->addWidget(m_sortReferences, 2, 0);
    grid->addWidget(m_sortTargets, 2, 1);
    auto *newRefLabel = new QLabel(QStringLiteral("New &Reference:"));
    newRefLabel->setBuddy(m_newRef);
    auto *newTargetLabel = new QLabel(QStringLiteral("Ne&w Target:"));
    newTargetLabel->setBuddy(m_newTarget);
    grid->addWidget(newRefLabel, 3, 0);
    grid->addWidget(newTargetLabel, 3, 1);
    auto *refRow = new QHBoxLayout;
    refRow->addWidget(m_newRef, 1);
    refRow->addWidget(insertRef);
    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(m_newTarget, 1);
    targetRow->addWidget(insertTarget);
    grid->addLayout(refRow, 4, 0);
    grid->addLayout(targetRow, 4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(refreshButton);
    buttons->addWidget(closeButton);
    buttons->addWidget(help);
    grid->addLayout(buttons, 5, 0, 1, 2);
    // Row 1 holds the lists, so only the lists grow when the window is made taller.
    grid->setRowStretch(1, 1);

    // The boxes are set before the toggled connections below exist. Loading the settings therefore
    // does not reach showSorted() through the signal, and the direct call after it shows the
    // matching views.
    m_sortReferences->setChecked(Setting::flag(m_iniFile, Key::SettingsRefSort));
    m_sortTargets->setChecked(Setting::flag(m_iniFile, Key::SettingsTargetsSort));
    showSorted();

    connect(m_sortReferences, &QCheckBox::toggled, this, &frmTargets::showSorted);
    connect(m_sortTargets, &QCheckBox::toggled, this, &frmTargets::showSorted);
    // Both views of each pair are connected, so choosing works the same in the sorted and the
    // page-order list. Choosing a target proposes a reference to it in New Reference; choosing a
    // reference proposes a matching target in New Target.
    for (QListView *v : {m_lstTargets, m_lstTargetsS}) {
        connect(v->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &index) { chooseTarget(index); });
    }
    for (QListView *v : {m_lstReference, m_lstReferenceS}) {
        connect(v->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &index) { chooseReference(index); });
    }
    connect(insertRef, &QPushButton::clicked, this, [this] { insertFrom(m_newRef); });
    connect(insertTarget, &QPushButton::clicked, this, [this] { insertFrom(m_newTarget); });
    connect(refreshButton, &QPushButton::clicked, this, &frmTargets::refresh);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The help callback may be empty; then the button does nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_showHelp)
            m_showHelp(61);
    });
    // The lists are filled once at opening. Later edits to the page show only after Refresh.
    refresh();
}

void frmTargets::refresh()
{
    Hourglass busy;
    // The page is read at once through the callback. With no callback it counts as empty, so all
    // four lists come out empty.
    const QByteArray page = m_document.utf8 ? m_document.utf8() : QByteArray();
    const TargetLists::Lists lists = TargetLists::Collect(page);
    m_references->setStringList(lists.references);
    // Sorting makes separate copies, so the page-order models keep the order in which the page
    // holds the names.
    m_referencesSorted->setStringList(sorted(lists.references));
    m_targets->setStringList(lists.targets);
    m_targetsSorted->setStringList(sorted(lists.targets));
}

void frmTargets::showSorted()
{
    // Each pair shows exactly one view: the sorted one while its box is checked, the page-order
    // one otherwise.
    m_lstReference->setVisible(!m_sortReferences->isChecked());
    m_lstReferenceS->setVisible(m_sortReferences->isChecked());
    m_lstTargets->setVisible(!m_sortTargets->isChecked());
    m_lstTargetsS->setVisible(m_sortTargets->isChecked());
}

void frmTargets::chooseTarget(const QModelIndex &index)
{
    // An invalid index, such as after a model reset in refresh() clears the current row, leaves
    // the box's text as it is.
    if (index.isValid())
        m_newRef->setText(TargetLists::ProposeReference(index.data().toString(),
                                                        m_document.tagLcase));
}

void frmTargets::chooseReference(const QModelIndex &index)
{
    if (index.isValid())
        m_newTarget->setText(TargetLists::ProposeTarget(index.data().toString(),
                                                        m_document.tagLcase));
}

void frmTargets::insertFrom(QLineEdit *box)
{
    // An empty box inserts nothing.
    if (box->text().isEmpty())
        return;
    // The text goes through the document's conversion when there is one. It is then sent as the
    // opening part, with "</A>" as the closing part, for the receiver to put around the selection.
    const QString open = m_document.convert ? m_document.convert(box->text()) : box->text();
    emit insertRequested(open, QStringLiteral("</A>"));
}

void frmTargets::saveSettings()
{
    // Both closeEvent() and done() call this, and one close can reach both. The flag writes the
    // sort states only once for each window.
    if (m_saved)
        return;
    m_saved = true;
    SettingsGroup group(m_iniFile);
    group.setFlag(Key::SettingsRefSort, m_sortReferences->isChecked());
    group.setFlag(Key::SettingsTargetsSort, m_sortTargets->isChecked());
    // The two flags are written together when the group commits.
    group.commit();
}

void frmTargets::closeEvent(QCloseEvent *event)
{
    saveSettings();
    QDialog::closeEvent(event);
}

void frmTargets::done(int result)
{
    saveSettings();
    QDialog::done(result);
}
