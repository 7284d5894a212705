// SPDX-License-Identifier: GPL-3.0-or-later
// The "Windows" dialog: act on several document windows at once.
#include "app/frmWindows.h"

#include "base/mMain.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmWindows::frmWindows(const QStringList &captions, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWindows"));
    setWindowTitle(QStringLiteral("Windows"));
    // Switched on for the dialog's lifetime; the destructor switches it off again when the dialog
    // is destroyed.
    mMain::SetContextHelp(true);
    auto *top = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstWindows"));
    // Clicks toggle entries, so several windows can be selected without modifier keys.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->addItems(captions);
    // Starts with no focused and no selected entry, so updateButtons below disables the per-window
    // actions until the user clicks one.
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    auto *label = new QLabel(QStringLiteral("&Select Window(s):"), this);
    label->setBuddy(m_list);
    left->addWidget(label);
    left->addWidget(m_list);
    top->addLayout(left, 1);

    auto *buttons = new QVBoxLayout;
    auto make = [&](const char *name, const char *text) {
        auto *b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QLatin1String(name));
        // Off for every button so Enter triggers only Activate, the default set below.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_activate = make("cmdActivate", "&Activate");
    m_ok = make("cmdOK", "&OK");
    m_save = make("cmdSave", "&Save");
    m_close = make("cmdClose", "Close &Window(s)");
    m_minimize = make("cmdMinimize", "&Minimize");
    buttons->addStretch(1);
    m_help = make("cmdHelp", "&Help");
    m_activate->setDefault(true);
    top->addLayout(buttons);

    connect(m_list, &QListWidget::currentItemChanged, this, &frmWindows::updateButtons);
    connect(m_list, &QListWidget::itemClicked, this, &frmWindows::updateButtons);
    // Activates the focused entry, as the Activate button does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { finish(Activate); });
    connect(m_activate, &QPushButton::clicked, this, [this] { finish(Activate); });
    connect(m_ok, &QPushButton::clicked, this, [this] { finish(None); });
    connect(m_save, &QPushButton::clicked, this, [this] { finish(Save); });
    connect(m_close, &QPushButton::clicked, this, [this] { finish(CloseWindows); });
    connect(m_minimize, &QPushButton::clicked, this, [this] { finish(Minimize); });
    // Only emits the signal with context 69; the dialog stays open and the receiver shows the
    // help.
    connect(m_help, &QPushButton::clicked, this, [this] { emit helpRequested(69); });
    updateButtons();
}

frmWindows::~frmWindows()
{
    mMain::SetContextHelp(false);
}

void frmWindows::updateButtons()
{
    // Depends on the focused entry, not on the selection: OK and Help are never disabled, and an
    // entry can be focused while nothing is selected.
    const bool focused = m_list->currentItem() != nullptr;
    for (QPushButton *b : {m_activate, m_save, m_close, m_minimize})
        b->setEnabled(focused);
}

void frmWindows::finish(Action action)
{
    m_result.action = action;
    m_result.captions.clear();
    // Activate returns at most the focused caption; every other action, OK included, returns the
    // selected ones, possibly none.
    if (action == Activate) {
        if (QListWidgetItem *item = m_list->currentItem())
            m_result.captions.append(item->text());
    } else {
        // In list order, as the windows appear.
        for (int i = 0; i < m_list->count(); ++i) {
            if (m_list->item(i)->isSelected())
                m_result.captions.append(m_list->item(i)->text());
        }
    }
    // m_result is filled before the dialog closes, so choice() read afterwards holds this action
    // and its captions.
    hide();
    accept();
}
