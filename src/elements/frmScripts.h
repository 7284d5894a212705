// SPDX-License-Identifier: GPL-3.0-or-later
// frmScripts: Insert > Define Scriptlanguage. The caller builds the element from fields()
// and the link to sourcePath().
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class frmScripts : public QDialog {
    Q_OBJECT
public:
    explicit frmScripts(QWidget *parent = nullptr);

    bool Cancel() const { return m_cancel; }
    QString language() const;
    QString type() const;
    QString sourcePath() const;
    QString script() const;

private:
    void browse();

    bool m_cancel = true;
    QComboBox *m_lang;
    QComboBox *m_type;
    QLineEdit *m_source;
    QPlainTextEdit *m_script;
};
