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
    // docFilename: the document the script goes into; browsing starts in its folder.
    explicit frmScripts(const QString &docFilename, QWidget *parent = nullptr);

    bool Cancel() const { return m_cancel; }
    QString language() const;
    QString type() const;
    QString sourcePath() const;
    QString script() const;

private:
    void browse();

    QString m_docFilename;
    bool m_cancel = true;
    QComboBox *m_lang;
    QComboBox *m_type;
    QLineEdit *m_source;
    QPlainTextEdit *m_script;
};
