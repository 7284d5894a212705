// SPDX-License-Identifier: GPL-3.0-or-later
// The edit control's own find and replace dialog.
#pragma once

#include <QDialog>

class EditControl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class EditFindDialog : public QDialog {
    Q_OBJECT

public:
    explicit EditFindDialog(EditControl *control);
    // Shows the dialog for finding or for replacing, starting from the selected text.
    void showFor(bool replace);

    void findNext();
    void replace();
    void replaceAll();

private:
    void takeOptions();
    void notFound();

    EditControl *m_control;
    QLineEdit *m_find;
    QLineEdit *m_replace;
    QLabel *m_replaceLabel;
    QCheckBox *m_case;
    QCheckBox *m_word;
    QCheckBox *m_regExp;
    QCheckBox *m_up;
    QPushButton *m_replaceButton;
    QPushButton *m_replaceAllButton;
};
