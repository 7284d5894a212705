// SPDX-License-Identifier: GPL-3.0-or-later
// "Run": asks for a program, folder, document or Internet address to open.
#pragma once

#include <QDialog>

class QComboBox;

class frmRun : public QDialog {
    Q_OBJECT
public:
    explicit frmRun(const QStringList &history, QWidget *parent = nullptr);

    QComboBox *cboLine = nullptr;

    // Shows the dialog; the typed line, or "" when cancelled. history holds the lines run
    // before, newest first; the new line goes to its front.
    static QString ask(QStringList &history, QWidget *parent);

private:
    void browse();
};
