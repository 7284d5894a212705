// SPDX-License-Identifier: GPL-3.0-or-later
// The incremental find bar under the documents: every match highlighted, "3 of 17", next and
// previous with Enter and Shift+Enter, case, whole word, regular expression, in selection,
// replace (with "\1" groups in regular-expression mode).
#pragma once

#include "platform/EditControl.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

class FindBar : public QWidget {
    Q_OBJECT
public:
    // editor gives the editor the bar works on (the active document's), or nullptr.
    explicit FindBar(std::function<EditControl *()> editor, QWidget *parent = nullptr);

    // Shows the bar for the active editor, starting from its selected text when it is one
    // line, and gives the keyboard to the search box.
    void open();
    // Hides the bar, removes the highlights and gives the keyboard back to the editor.
    void close();

    // Searches again from the caret (typing in the box does this).
    void search();
    void findNext();
    void findPrevious();
    void replaceOne();
    void replaceAll();

    QLineEdit *findBox() const { return m_find; }
    QLineEdit *replaceBox() const { return m_replace; }
    QLabel *countLabel() const { return m_count; }
    QCheckBox *caseBox() const { return m_case; }
    QCheckBox *wordBox() const { return m_word; }
    QCheckBox *regexBox() const { return m_regex; }
    QCheckBox *selectionBox() const { return m_inSelection; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Hands the text and options to the editor, highlights the matches and shows the count.
    EditControl *prepare();
    void showCount(EditControl *editor);
    void follow(EditControl *editor);

    std::function<EditControl *()> m_editor;
    QPointer<EditControl> m_marked;          // the editor whose matches are highlighted
    QLineEdit *m_find;
    QLineEdit *m_replace;
    QLabel *m_count;
    QCheckBox *m_case, *m_word, *m_regex, *m_inSelection;
    EditControl::Range m_within;             // the selection searched "in selection"
    bool m_stale = true;                     // the text changed since the matches were marked
    int m_total = 0;                         // matches marked
    QMetaObject::Connection m_textWatch;
};
