// SPDX-License-Identifier: GPL-3.0-or-later
// File > New > "HTML Wizard...": four steps that collect the data of a new page.
#pragma once

#include "elements/DocWizard.h"

#include <QDialog>

#include <array>

class BodyPreview;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class frmWizard : public QDialog {
    Q_OBJECT
public:
    // configDir holds the list files (with a trailing "/"); wizardIni keeps the remembered
    // answers, mainIni the user's name and e-mail address.
    frmWizard(const QString &configDir, const QString &wizardIni, const QString &mainIni,
              bool tagLcase, QWidget *parent = nullptr);
    ~frmWizard() override;

    bool Cancel() const { return m_cancel; }
    QString DocText() const { return m_docText; }
    QString Filename() const { return m_fields.fileName; }
    // The current step, 1 to 4.
    int step() const;
    // What the fields hold now.
    DocWizard::Fields fields() const;

protected:
    void done(int result) override;

private:
    void showFields(const DocWizard::Fields &f);
    void go(int delta);
    void finish();
    void chooseFile();
    void chooseStyleSheet();
    void choosePicture();
    void chooseColor(int index);
    void updateColor(int index);

    QString m_wizardIni, m_mainIni;
    bool m_tagLcase;
    bool m_cancel = true;
    QString m_docText;
    DocWizard::Fields m_fields;

    QStackedWidget *m_steps;
    QPushButton *m_back, *m_next;
    QLineEdit *m_fileName, *m_title, *m_css, *m_backPic;
    QComboBox *m_docType, *m_type, *m_language;
    std::array<QLineEdit *, DocWizard::ColorCount> m_colors{};
    QLineEdit *m_description, *m_keywords, *m_creation, *m_expires, *m_copyright, *m_email,
        *m_revisit;
    QCheckBox *m_noIndex, *m_noFollow, *m_save;
    BodyPreview *m_preview;
};
