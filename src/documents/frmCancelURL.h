// SPDX-License-Identifier: GPL-3.0-or-later
// The small window beside a running download: its one button cancels it.
#pragma once

#include <QDialog>

class frmCancelURL : public QDialog {
    Q_OBJECT
public:
    explicit frmCancelURL(QWidget *owner);

signals:
    // "Cancel" pressed, or Escape.
    void cancelRequested();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
};
