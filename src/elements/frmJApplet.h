// SPDX-License-Identifier: GPL-3.0-or-later
// frmJApplet: Insert > Java Applet. OK needs a code file.
#pragma once

#include "elements/AppletTag.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

class frmJApplet : public QDialog {
    Q_OBJECT
public:
    // docFilename: the document the applet goes into, for the code base of a browsed file.
    explicit frmJApplet(const QString &docFilename, QWidget *parent = nullptr);

    bool Cancel() const { return m_cancel; }
    AppletFields fields() const;

private:
    void browse();
    void cmdOK_Click();

    QString m_docFilename;
    bool m_cancel = true;
    QLineEdit *m_code;
    QLineEdit *m_codebase;
    QLineEdit *m_name;
    QLineEdit *m_alt;
    QLineEdit *m_height;
    QLineEdit *m_width;
    QLineEdit *m_vspace;
    QLineEdit *m_hspace;
    QComboBox *m_align;
};
