// SPDX-License-Identifier: GPL-3.0-or-later
// frmFrames: Insert > Frame. Nine layout pictures; OK is enabled once one is chosen, a
// double click on one counts as OK.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

class frmFrames : public QDialog {
    Q_OBJECT
public:
    explicit frmFrames(QWidget *parent = nullptr);

    bool Cancel() const { return m_cancel; }
    // The chosen layout, 1 to 9; 0 while none is chosen.
    int chosenLayout() const;

private:
    bool m_cancel = true;
    QListWidget *m_frames;
    QPushButton *m_ok;
};
