// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/DialogButtons.h"

#include "editor_config/mHelpView.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

DialogButtons DialogButtons::okCancelHelp(QDialog *dialog, int helpContext)
{
    DialogButtons b;
    // The box is returned without a parent; the caller's layout gives it one.
    b.box = new QDialogButtonBox;
    b.ok = b.box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    b.ok->setObjectName(QStringLiteral("cmdOK"));
    // OK takes Enter; Cancel and Help lose auto-default, so focus on them does not take Enter
    // over.
    b.ok->setDefault(true);
    b.cancel = b.box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    b.cancel->setObjectName(QStringLiteral("cmdCancel"));
    b.help = b.box->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    b.help->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton *button : {b.cancel, b.help})
        button->setAutoDefault(false);
    QObject::connect(b.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // With dialog as the context, the help connection ends with the dialog; F1 opens the same
    // page.
    QObject::connect(b.help, &QPushButton::clicked, dialog,
                     [helpContext] { mHelpView::ShowHelp(helpContext); });
    mHelpView::InstallF1(dialog, helpContext);
    return b;
}
