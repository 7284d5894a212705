// SPDX-License-Identifier: GPL-3.0-or-later
// "Documentinfo": sizes, download times, counts and title of a document, its read-only switch.
#pragma once

#include <QDialog>

class frmDocument;
class QCheckBox;
class QComboBox;
class QLineEdit;

class frmFileInfo : public QDialog {
    Q_OBJECT
public:
    // iniFile holds the chosen speed (FileInfo/Speed).
    frmFileInfo(frmDocument &doc, const QString &iniFile, QWidget *parent = nullptr);

    // Shows the dialog modally for doc.
    static void Show(frmDocument &doc, const QString &iniFile, QWidget *parent);

protected:
    void done(int result) override;

private:
    void fill();
    void computeTimes();

    frmDocument &m_doc;
    QString m_iniFile;
    qint64 m_savedBytes = 0;
    qint64 m_currentBytes = 0;
    QLineEdit *m_savedSize;
    QLineEdit *m_savedTime;
    QLineEdit *m_title;
    QLineEdit *m_currentSize;
    QLineEdit *m_characters;
    QLineEdit *m_lines;
    QLineEdit *m_currentTime;
    QComboBox *m_speed[2];
    QCheckBox *m_readOnly;
};
