// SPDX-License-Identifier: GPL-3.0-or-later
// Extras > "Check Spelling...": walks the page's misspelled words one by one.
#pragma once

#include "spell/SpellCheck.h"
#include "spell/SpellSettings.h"

#include <QDialog>

#include <memory>

class EditControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace spell {

class Speller;

// Starts at the caret, goes to the end of the page and on from its start up to the caret.
// Each word is selected in the editor; "Change" puts the word of the edit field in its place
// (one undo step). The settings row below (language, comments, as you type) is written when
// changed, and settingsChanged() tells the other windows.
class frmSpelling : public QDialog {
    Q_OBJECT
public:
    // kind: the document's kind for spelling ("HTML", "Text", "CSS" or "").
    frmSpelling(EditControl *edit, std::shared_ptr<Speller> speller, QString iniFile,
                QString kind, QWidget *parent = nullptr);

signals:
    void settingsChanged();

private:
    void recheck();              // the page checked again, the walk kept where it is
    void showNext();
    void finish(const QString &text);
    void changeWord();
    void skip();
    void ignoreAll();
    void addWord();
    void settingsEdited();

    EditControl *m_edit;
    std::shared_ptr<Speller> m_speller;
    QString m_iniFile;
    QString m_kind;
    Settings m_settings;
    Result m_result;
    int m_position = 0;          // the next word starts here or later
    int m_origin = 0;            // where the walk began
    bool m_wrapped = false;
    const Miss *m_current = nullptr;

    QLabel *m_status;
    QLineEdit *m_word;
    QListWidget *m_suggestions;
    QPushButton *m_change, *m_ignore, *m_ignoreAll, *m_add;
    QComboBox *m_language;
    QCheckBox *m_comments, *m_asYouType;
};

} // namespace spell
