// SPDX-License-Identifier: GPL-3.0-or-later
// EditFindDialog: searches and replaces through the control's search operations.
#include "platform/EditFindDialog.h"

#include "platform/EditControl.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The dialog is parented to the control's top-level window and shown without blocking, so it stays
// open while the text is edited.
EditFindDialog::EditFindDialog(EditControl *control)
    : QDialog(control->window()), m_control(control)
{
    setWindowTitle(tr("Find"));
    auto *grid = new QGridLayout(this);
    m_find = new QLineEdit(this);
    m_replace = new QLineEdit(this);
    m_replaceLabel = new QLabel(tr("Replace &with:"), this);
    // Buddies let the label mnemonics move focus to their fields.
    m_replaceLabel->setBuddy(m_replace);
    auto *findLabel = new QLabel(tr("Fi&nd what:"), this);
    findLabel->setBuddy(m_find);
    m_case = new QCheckBox(tr("Match &case"), this);
    m_word = new QCheckBox(tr("Match &whole word only"), this);
    m_regExp = new QCheckBox(tr("Regular e&xpression"), this);
    m_up = new QCheckBox(tr("Search &up"), this);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(m_find, 0, 1);
    grid->addWidget(m_replaceLabel, 1, 0);
    grid->addWidget(m_replace, 1, 1);
    grid->addWidget(m_case, 2, 0, 1, 2);
    grid->addWidget(m_word, 3, 0, 1, 2);
    grid->addWidget(m_regExp, 4, 0, 1, 2);
    grid->addWidget(m_up, 5, 0, 1, 2);

    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    auto *findButton = buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
    m_replaceButton = buttons->addButton(tr("&Replace"), QDialogButtonBox::ActionRole);
    m_replaceAllButton = buttons->addButton(tr("Replace &All"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    findButton->setDefault(true);
    // The button column spans all six option rows in the third grid column.
    grid->addWidget(buttons, 0, 2, 6, 1);
    connect(findButton, &QPushButton::clicked, this, &EditFindDialog::findNext);
    connect(m_replaceButton, &QPushButton::clicked, this, &EditFindDialog::replace);
    connect(m_replaceAllButton, &QPushButton::clicked, this, &EditFindDialog::replaceAll);
    // Close only hides the dialog, so its fields and checkboxes are kept for the next showFor.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
}

void EditFindDialog::showFor(bool replace)
{
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    // The replace field, its label and both replace buttons exist for every use but are shown only
    // in replace mode.
    for (QWidget *w : {static_cast<QWidget *>(m_replace), static_cast<QWidget *>(m_replaceLabel),
                       static_cast<QWidget *>(m_replaceButton),
                       static_cast<QWidget *>(m_replaceAllButton)})
        w->setVisible(replace);
    const QString sel = m_control->SelText();
    // A one-line selection becomes the search text. An empty or multi-line selection falls back to
    // the control's last search text.
    m_find->setText(!sel.isEmpty() && !sel.contains(u'\n') && !sel.contains(u'\r')
                        ? sel : m_control->FindText());
    m_replace->setText(m_control->ReplaceText());
    m_case->setChecked(m_control->SearchCaseSensitive());
    m_word->setChecked(m_control->SearchWholeWord());
    m_regExp->setChecked(m_control->SearchRegExp());
    // The up-direction box is not read from the control, so it keeps whatever state it had when
    // the dialog was last used.
    m_find->selectAll();
    show();
    raise();
    activateWindow();
    m_find->setFocus();
}

void EditFindDialog::takeOptions()
{
    // Copies every field into the control before each action, so the control searches with what is
    // shown now and remembers it for the next showFor.
    m_control->setFindText(m_find->text());
    m_control->setReplaceText(m_replace->text());
    m_control->setSearchCaseSensitive(m_case->isChecked());
    m_control->setSearchWholeWord(m_word->isChecked());
    m_control->setSearchRegExp(m_regExp->isChecked());
}

void EditFindDialog::notFound()
{
    // The message uses the dialog's current title, which is "Find" or "Replace".
    Prompter::instance().message(tr("Cannot find the string '%1'.").arg(m_find->text()),
                                 Prompter::Information, Prompter::OkOnly, windowTitle());
}

void EditFindDialog::findNext()
{
    takeOptions();
    // The search direction goes only to findNext. Replacing uses the control's own order.
    if (!m_control->findNext(m_up->isChecked()))
        notFound();
}

void EditFindDialog::replace()
{
    takeOptions();
    if (!m_control->replaceNext())
        notFound();
}

void EditFindDialog::replaceAll()
{
    takeOptions();
    // The count is reported even when it is zero; there is no separate not-found message.
    const int count = m_control->replaceAll();
    Prompter::instance().message(tr("%1 occurrence(s) replaced.").arg(count),
                                 Prompter::Information, Prompter::OkOnly, windowTitle());
}
