// SPDX-License-Identifier: GPL-3.0-or-later
// The OK / Cancel / Help row of the element dialogs: named buttons, OK the default, accept and
// reject wired, Help and F1 opening the dialog's help page.
#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;

struct DialogButtons {
    QDialogButtonBox *box = nullptr;
    QPushButton *ok = nullptr;       // "cmdOK"
    QPushButton *cancel = nullptr;   // "cmdCancel"
    QPushButton *help = nullptr;     // "cmdHelp"

    // The row for dialog, whose help page is helpContext.
    static DialogButtons okCancelHelp(QDialog *dialog, int helpContext);
};
