// SPDX-License-Identifier: GPL-3.0-or-later
// frmFootNotes: Insert > Footnotes. A tool window beside the editor that inserts numbered
// marks and the footnotes they link to into the document it was opened for.
#pragma once

#include "elements/Footnotes.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

class frmFootNotes : public QDialog {
    Q_OBJECT
public:
    struct Document {
        // EinfuegenOne into the document, the tag case held off; false once it is gone.
        std::function<bool(const QString &)> insertOne;
        // "&Textend": remember the selection and go to the end of the text; "&Back": return
        // to the remembered selection. False once the document is gone.
        std::function<bool()> goToEnd;
        std::function<bool()> goBack;
        bool tagLcase = false;   // the tag case when the window opened
    };

    // The style and the position come from iniFile and go back there on closing.
    frmFootNotes(Document document, const QString &iniFile, QWidget *parent = nullptr);

    int number() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    Footnotes::Style style() const;
    void numberEdited();
    void textEnd();
    void saveSettings();

    Document m_document;
    QString m_iniFile;
    bool m_atEnd = false;
    bool m_saved = false;
    QPlainTextEdit *m_text;
    QLineEdit *m_number;
    QScrollBar *m_numberBar;
    QComboBox *m_style;
    QPushButton *m_textEnd;
};
