// SPDX-License-Identifier: GPL-3.0-or-later
// The find and replace dialog of the editors, and "Find next".
#pragma once

#include "editing/FindReplace.h"

#include <QDialog>
#include <QPointer>

class EditControl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One modeless dialog, a child of the main window, serves every editor of that window; it
// searches the editor it was last shown for. The options are kept in FindReplace/MatchCase
// and FindReplace/WholeWord, the text searched last in the dialog's FindString, which "Find
// next" (F3) searches again.
class frmFind : public QDialog {
    Q_OBJECT
public:
    frmFind(const QString &iniFile, QWidget *parent);

    // The dialog of the editor's window, made on first use.
    static frmFind *shared(EditControl *editor, const QString &iniFile);
    // Shows the dialog for finding or replacing in editor, starting from its selected text.
    void showFor(EditControl *editor, bool replace);
    EditControl *editor() const { return m_editor; }
    // An editor of the dialog's window took the focus: the dialog searches it from now on.
    static void follow(EditControl *editor);

    // FindString of the editor's window: empty until its dialog searched.
    static QString FindString(const EditControl *editor);

    // "Find next": with an empty FindString the dialog opens; else the next match of
    // FindString is selected, and at the end the user may start again from the beginning.
    // Returns whether a match was selected.
    static bool EditFindNext(EditControl *editor, const QString &iniFile);
    // Searches from the selection with the editor's search settings; at the end asks whether
    // to go on from the beginning. Shows "not found" when the text is nowhere.
    static bool findWithWrap(EditControl *editor);

    // The dialog's buttons.
    void findNext();
    void replace();
    void replaceAll();

    QLineEdit *txtFind() const { return m_find; }
    QLineEdit *txtReplace() const { return m_replace; }
    QCheckBox *chkMatchCase() const { return m_case; }
    QCheckBox *chkWholeWord() const { return m_word; }

protected:
    // The dialog's place is kept in Windows/FindLeft and FindTop (twips).
    void hideEvent(QHideEvent *event) override;

private:
    void restorePosition();
    // Moves the dialog off the caret's line when it covers it.
    void keepClearOf(EditControl *editor);
    double dpi() const;
    // Hands text and options to the editor and remembers them; false without an editor or
    // a text.
    bool takeOptions();
    void updateButtons();
    void setEditor(EditControl *editor);

    QString m_iniFile;
    QString m_findString;
    QPointer<EditControl> m_editor;
    QLineEdit *m_find;
    QLineEdit *m_replace;
    QLabel *m_replaceLabel;
    QCheckBox *m_case;
    QCheckBox *m_word;
    QPushButton *m_findButton;
    QPushButton *m_replaceButton;
    QPushButton *m_replaceAllButton;
    bool m_placed = false;
    QMetaObject::Connection m_editorGone;
};
