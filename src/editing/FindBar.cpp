// SPDX-License-Identifier: GPL-3.0-or-later
// The incremental find bar under the documents.
#include "editing/FindBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The object name lets the window find the button by name; auto-raise draws it flat until the
// pointer is over it.
QToolButton *button(QWidget *parent, const char *name, const QString &text, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

QCheckBox *option(QWidget *parent, const char *name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    // Tab focus only: clicking a box toggles it without taking the keyboard from the search box.
    c->setFocusPolicy(Qt::TabFocus);
    return c;
}

} // namespace

FindBar::FindBar(std::function<EditControl *()> editor, QWidget *parent)
    : QWidget(parent), m_editor(std::move(editor))
{
    setObjectName(QStringLiteral("FindBar"));
    // The bar never widens the main window: what does not fit is cut off at the right.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtFindBar"));
    m_find->setPlaceholderText(QStringLiteral("Find"));
    m_find->setClearButtonEnabled(true);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblFindCount"));
    // Wide enough for "99999 of 99999", so a growing count up to five digits does not push the
    // buttons along the row.
    m_count->setMinimumWidth(m_count->fontMetrics().horizontalAdvance(QStringLiteral("99999 of 99999")));
    QToolButton *previous = button(this, "cmdFindPrevious", QStringLiteral("\u2191"),
                                   QStringLiteral("Previous match (Shift+Enter)"));
    QToolButton *next = button(this, "cmdFindNextMatch", QStringLiteral("\u2193"),
                               QStringLiteral("Next match (Enter)"));
    m_case = option(this, "chkFindCase", QStringLiteral("Match &case"));
    m_word = option(this, "chkFindWord", QStringLiteral("W&hole word"));
    m_regex = option(this, "chkFindRegex", QStringLiteral("Re&gex"));
    m_inSelection = option(this, "chkFindInSelection", QStringLiteral("In se&lection"));
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("txtReplaceBar"));
    m_replace->setPlaceholderText(QStringLiteral("Replace with"));
    QToolButton *replace = button(this, "cmdReplaceOne", QStringLiteral("Replace"),
                                  QStringLiteral("Replace the selected match, find the next"));
    QToolButton *replaceAll = button(this, "cmdReplaceAllBar", QStringLiteral("All"),
                                     QStringLiteral("Replace every match"));
    QToolButton *close = button(this, "cmdCloseFindBar", QStringLiteral("\u2715"),
                                QStringLiteral("Close (Esc)"));
    // Stretch 2 and 1: spare width goes two thirds to the search box and one third to the replace
    // box.
    row->addWidget(m_find, 2);
    row->addWidget(m_count);
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(m_case);
    row->addWidget(m_word);
    row->addWidget(m_regex);
    row->addWidget(m_inSelection);
    row->addWidget(m_replace, 1);
    row->addWidget(replace);
    row->addWidget(replaceAll);
    row->addWidget(close);

    // textEdited fires only for typing, not for setText, so open() filling the box does not start
    // a search.
    connect(m_find, &QLineEdit::textEdited, this, &FindBar::search);
    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(replace, &QToolButton::clicked, this, &FindBar::replaceOne);
    connect(replaceAll, &QToolButton::clicked, this, &FindBar::replaceAll);
    connect(close, &QToolButton::clicked, this, &FindBar::close);
    for (QCheckBox *box : {m_case, m_word, m_regex})
        connect(box, &QCheckBox::toggled, this, &FindBar::search);
    // Turning the option on takes the current selection as the range to search; turning it off
    // keeps the old range, which prepare() ignores while the box is unchecked.
    connect(m_inSelection, &QCheckBox::toggled, this, [this](bool on) {
        if (EditControl *e = m_editor ? m_editor() : nullptr; on && e)
            m_within = e->GetSel(true);
        search();
    });
    // Both boxes pass their keys through eventFilter() for Enter, Shift+Enter and Esc.
    for (QLineEdit *box : {m_find, m_replace})
        box->installEventFilter(this);
    hide();
}

void FindBar::open()
{
    EditControl *editor = m_editor ? m_editor() : nullptr;
    if (!editor)
        return;
    const QString selected = editor->SelText();
    // One line means text with no CR or LF: selecting "foo" fills the box, while a two-line
    // selection becomes the range instead.
    const bool oneLine = !selected.isEmpty() && !selected.contains(u'\n') && !selected.contains(u'\r');
    // A selection of several lines is where to search, not what to search for.
    m_inSelection->blockSignals(true);
    m_inSelection->setChecked(!selected.isEmpty() && !oneLine);
    m_inSelection->blockSignals(false);
    if (!selected.isEmpty() && !oneLine)
        m_within = editor->GetSel(true);
    else if (oneLine)
        m_find->setText(selected);
    show();
    m_find->setFocus(Qt::ShortcutFocusReason);
    m_find->selectAll();
    // Forces the next step to mark the matches again, as the text may have changed while the bar
    // was hidden.
    m_stale = true;
    if (!m_find->text().isEmpty()) {
        prepare();
        showCount(editor);
    }
}

void FindBar::close()
{
    // Marks are cleared on the editor that holds them, which may no longer be the active one; the
    // QPointer is null once that editor is gone.
    if (m_marked)
        m_marked->clearMatchMarks();
    m_marked = nullptr;
    disconnect(m_textWatch);
    hide();
    if (EditControl *editor = m_editor ? m_editor() : nullptr)
        editor->SetFocus();
}

void FindBar::follow(EditControl *editor)
{
    // The same editor keeps its text watch and its stale flag as they are.
    if (editor == m_marked)
        return;
    if (m_marked)
        m_marked->clearMatchMarks();
    disconnect(m_textWatch);
    m_marked = editor;
    m_stale = true;
    // An edit moves the matches: they are marked again before the next step.
    m_textWatch = connect(editor, &EditControl::TextChange, this, [this] { m_stale = true; });
}

EditControl *FindBar::prepare()
{
    EditControl *editor = m_editor ? m_editor() : nullptr;
    if (!editor)
        return nullptr;
    follow(editor);
    // Every option is handed over on each call, so the editor's search always matches the boxes,
    // whichever editor is now active.
    editor->setFindText(m_find->text());
    editor->setReplaceText(m_replace->text());
    editor->setSearchCaseSensitive(m_case->isChecked());
    editor->setSearchWholeWord(m_word->isChecked());
    editor->setSearchRegExp(m_regex->isChecked());
    // An empty search text clears the highlights and sets the total to 0.
    if (m_find->text().isEmpty()) {
        editor->clearMatchMarks();
        m_total = 0;
    } else {
        // In-selection searches only the range taken when the option was turned on or the bar
        // opened.
        m_total = editor->markAllMatches(m_inSelection->isChecked() ? &m_within : nullptr);
    }
    m_stale = false;
    return editor;
}

void FindBar::showCount(EditControl *editor)
{
    if (m_find->text().isEmpty()) {
        m_count->clear();
        return;
    }
    // The selected match's number comes from the list the matches were marked from.
    const int total = m_total;
    // at is the selected match's number among the marked ones, or 0 when the selection is no
    // match: 17 marked with the third selected shows "3 of 17", with none selected "17 matches".
    const int at = editor->markedMatchAtSelection();
    m_count->setText(total == 0 ? QStringLiteral("No matches")
                     : at > 0   ? QStringLiteral("%1 of %2").arg(at).arg(total)
                                : QStringLiteral("%1 matches").arg(total));
    QPalette p = m_find->palette();
    // No match tints the search box pink; otherwise the bar's own base colour is put back.
    p.setColor(QPalette::Base, total == 0 ? QColor(0xff, 0xdd, 0xdd) : palette().color(QPalette::Base));
    m_find->setPalette(p);
}

void FindBar::search()
{
    EditControl *editor = prepare();
    if (!editor)
        return;
    // Incremental: the match at or after the start of the selection, so typing on extends it.
    const EditControl::Range sel = editor->GetSel(true);
    // Collapsing to the selection start lets the match at that point be found again: with "a"
    // selected at column 5, typing "ab" selects "ab" from column 5 when it matches there.
    editor->SetSel({sel.startLine, sel.startCol, sel.startLine, sel.startCol}, false);
    if (!m_find->text().isEmpty() && !editor->selectMarkedMatch(false))
        editor->SetSel(sel, false);
    showCount(editor);
}

void FindBar::findNext()
{
    // The marks are reused unless the text changed or another editor became active.
    EditControl *editor = m_stale || m_editor() != m_marked ? prepare() : m_marked.data();
    if (!editor || m_find->text().isEmpty())
        return;
    editor->selectMarkedMatch(false);
    showCount(editor);
}

void FindBar::findPrevious()
{
    EditControl *editor = m_stale || m_editor() != m_marked ? prepare() : m_marked.data();
    if (!editor || m_find->text().isEmpty())
        return;
    editor->selectMarkedMatch(true);
    showCount(editor);
}

void FindBar::replaceOne()
{
    EditControl *editor = prepare();
    if (!editor || m_find->text().isEmpty())
        return;
    // The selected match is replaced; without one the next match is selected first.
    if (editor->markedMatchAtSelection() == 0)
        editor->selectMarkedMatch(false);
    else
        editor->replaceNext();
    // Marks again at once so the count reflects the replaced text.
    prepare();
    showCount(editor);
}

void FindBar::replaceAll()
{
    EditControl *editor = prepare();
    if (!editor || m_find->text().isEmpty())
        return;
    const int count = editor->replaceAll();
    prepare();
    showCount(editor);
    // Set after showCount() so the number replaced is shown instead of the match count.
    m_count->setText(QStringLiteral("%1 replaced").arg(count));
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // Enter in the replace box replaces; in the search box Shift+Enter goes back and Enter
        // goes forward; returning true keeps the line edit from handling the key too.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == m_replace)
                replaceOne();
            else if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
