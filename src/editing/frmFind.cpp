// SPDX-License-Identifier: GPL-3.0-or-later
// The find and replace dialog of the editors, and "Find next".
#include "editing/frmFind.h"

#include "editing/IntelliSenseText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"
#include "base/Twips.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The dialog of a window: one per main window, its child.
frmFind *dialogOf(const QWidget *window)
{
    // Looks the dialog up by the object name the constructor gives it, among the window's direct
    // children only, so renaming it breaks shared, FindString and follow; a null window gives
    // nullptr.
    return window ? window->findChild<frmFind *>(QStringLiteral("frmFind"),
                                                 Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// Runs the control's find-next command (so a recorded macro repeats it); false when the
// control reported that nothing was found.
bool runFindNext(EditControl *editor)
{
    // The command reports a miss through the CmdFailure signal rather than a return value, so a
    // flag captured by reference collects it while ExecuteCmd runs. Only FailureNotFound counts:
    // any other failure code still returns true.
    bool failed = false;
    const auto c = QObject::connect(editor, &EditControl::CmdFailure, editor,
                                    [&failed](int, int code) {
                                        if (code == EditControl::FailureNotFound)
                                            failed = true;
                                    });
    editor->ExecuteCmd(EditControl::CmdFindNext);
    // The lambda refers to a local variable, so the connection must be gone before this function
    // returns.
    QObject::disconnect(c);
    return !failed;
}

// The dialog's own questions belong to it: the box stands over it and the keyboard comes
// back to it when the box closes.
class AskingFrom {
public:
    // Remembers the parent the Prompter had and puts it back in the destructor, so prompts after
    // the dialog's command go to the earlier window again. Copying is deleted because two copies
    // would both restore.
    explicit AskingFrom(QWidget *dialog) : m_before(Prompter::parentWindow())
    {
        Prompter::setParentWindow(dialog);
    }
    ~AskingFrom() { Prompter::setParentWindow(m_before); }
    AskingFrom(const AskingFrom &) = delete;
    AskingFrom &operator=(const AskingFrom &) = delete;

private:
    QWidget *m_before;
};

} // namespace

// Sets the object name that dialogOf looks the dialog up by. The buttons sit in a vertical box in
// column 2, spanning the four rows of fields.
frmFind::frmFind(const QString &iniFile, QWidget *parent)
    : QDialog(parent), m_iniFile(iniFile)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    auto *grid = new QGridLayout(this);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtFind"));
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("txtReplace"));
    auto *findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    findLabel->setBuddy(m_find);
    m_replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    m_replaceLabel->setBuddy(m_replace);
    m_case = new QCheckBox(QStringLiteral("Match &case"), this);
    m_case->setObjectName(QStringLiteral("chkMatchCase"));
    m_word = new QCheckBox(QStringLiteral("Find &whole words only"), this);
    m_word->setObjectName(QStringLiteral("chkWholeWord"));
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(m_find, 0, 1);
    grid->addWidget(m_replaceLabel, 1, 0);
    grid->addWidget(m_replace, 1, 1);
    grid->addWidget(m_case, 2, 0, 1, 2);
    grid->addWidget(m_word, 3, 0, 1, 2);

    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    m_findButton = buttons->addButton(QStringLiteral("&Find Next"),
                                      QDialogButtonBox::ActionRole);
    m_findButton->setObjectName(QStringLiteral("cmdFindNext"));
    m_replaceButton = buttons->addButton(QStringLiteral("&Replace"),
                                         QDialogButtonBox::ActionRole);
    m_replaceButton->setObjectName(QStringLiteral("cmdReplace"));
    m_replaceAllButton = buttons->addButton(QStringLiteral("Replace &All"),
                                            QDialogButtonBox::ActionRole);
    m_replaceAllButton->setObjectName(QStringLiteral("cmdReplaceAll"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Return in either text field runs Find Next.
    m_findButton->setDefault(true);
    grid->addWidget(buttons, 0, 2, 4, 1);
    connect(m_findButton, &QPushButton::clicked, this, &frmFind::findNext);
    connect(m_replaceButton, &QPushButton::clicked, this, &frmFind::replace);
    connect(m_replaceAllButton, &QPushButton::clicked, this, &frmFind::replaceAll);
    // Close only hides the dialog, so it survives with its remembered text and placement for the
    // next showFor.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(m_find, &QLineEdit::textChanged, this, &frmFind::updateButtons);
}

// Parenting the new dialog to the editor's window makes it the one dialog of that window. The
// settings file is taken again on every call, so the latest caller's file is used.
frmFind *frmFind::shared(EditControl *editor, const QString &iniFile)
{
    QWidget *owner = editor->window();
    frmFind *dialog = dialogOf(owner);
    if (!dialog)
        dialog = new frmFind(iniFile, owner);
    // Also reaches a dialog found by dialogOf, which may have been made with another file.
    dialog->m_iniFile = iniFile;
    return dialog;
}

// m_findString is set only by takeOptions, so this stays empty until the dialog has run a search.
QString frmFind::FindString(const EditControl *editor)
{
    const frmFind *dialog = editor ? dialogOf(editor->window()) : nullptr;
    return dialog ? dialog->m_findString : QString();
}

void frmFind::setEditor(EditControl *editor)
{
    // Returning early keeps a second destroyed connection from piling up for the same editor.
    if (editor == m_editor)
        return;
    // Drops the watch on the previous editor, so that editor closing later no longer hides a
    // dialog that now serves another.
    disconnect(m_editorGone);
    m_editor = editor;
    // A closed document leaves nothing to search.
    if (editor)
        m_editorGone = connect(editor, &QObject::destroyed, this, &QWidget::hide);
}

void frmFind::follow(EditControl *editor)
{
    // Only an existing dialog follows; no dialog is made here.
    if (frmFind *dialog = editor ? dialogOf(editor->window()) : nullptr)
        dialog->setEditor(editor);
}

void frmFind::showFor(EditControl *editor, bool replace)
{
    setEditor(editor);
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    for (QWidget *w : {static_cast<QWidget *>(m_replace), static_cast<QWidget *>(m_replaceLabel),
                       static_cast<QWidget *>(m_replaceButton),
                       static_cast<QWidget *>(m_replaceAllButton)})
        w->setVisible(replace);
    // The saved place is applied only on the first show; later shows keep wherever the dialog was
    // when hidden.
    if (!m_placed) {
        m_placed = true;
        restorePosition();
    }
    m_find->setText(FindReplace::initialFindText(editor ? editor->SelText() : QString(),
                                                 m_findString));
    if (editor && replace)
        m_replace->setText(editor->ReplaceText());
    // The check boxes are filled from the settings each time, so options last written by
    // takeOptions are the ones shown.
    const FindReplace::Options o = FindReplace::readOptions(m_iniFile);
    m_case->setChecked(o.matchCase);
    m_word->setChecked(o.wholeWord);
    updateButtons();
    // Selected so that typing replaces the proposed text.
    m_find->selectAll();
    show();
    raise();
    activateWindow();
    m_find->setFocus();
}

double frmFind::dpi() const
{
    const QScreen *s = screen();
    // 96 dots per inch when the widget has no screen.
    return s ? s->logicalDotsPerInchX() : 96.0;
}

void frmFind::restorePosition()
{
    const auto left = Setting::maybeNumber(m_iniFile, Key::WindowsFindLeft);
    const auto top = Setting::maybeNumber(m_iniFile, Key::WindowsFindTop);
    // Both coordinates must be stored; with either missing the dialog keeps its default place.
    if (!left || !top)
        return;
    const QPoint at(Twips::toPixels(*left, dpi()), Twips::toPixels(*top, dpi()));
    // A position from another screen layout must not hide the dialog.
    const QScreen *s = screen();
    // Only the top-left point is checked; without a screen the saved place is used as it is.
    if (!s || s->availableGeometry().contains(at))
        move(at);
}

void frmFind::hideEvent(QHideEvent *event)
{
    // Runs on every hide, including Close and the hide caused by its editor being destroyed, so
    // the place is saved each time.
    SettingsGroup group(m_iniFile);
    group.setNumber(Key::WindowsFindLeft, Twips::fromPixels(x(), dpi()));
    group.setNumber(Key::WindowsFindTop, Twips::fromPixels(y(), dpi()));
    group.commit();
    QDialog::hideEvent(event);
}

void frmFind::updateButtons()
{
    const bool any = !m_find->text().isEmpty();
    m_findButton->setEnabled(any);
    m_replaceButton->setEnabled(any);
    m_replaceAllButton->setEnabled(any);
}

bool frmFind::takeOptions()
{
    if (!m_editor || m_find->text().isEmpty())
        return false;
    // Written to the settings so that EditFindNext, which reads them from there, repeats the same
    // options.
    const FindReplace::Options o{m_case->isChecked(), m_word->isChecked()};
    FindReplace::writeOptions(m_iniFile, o);
    m_findString = m_find->text();
    m_editor->setFindText(m_findString);
    m_editor->setReplaceText(m_replace->text());
    m_editor->setSearchCaseSensitive(o.matchCase);
    m_editor->setSearchWholeWord(o.wholeWord);
    // The dialog always searches for plain text.
    m_editor->setSearchRegExp(false);
    return true;
}

void frmFind::keepClearOf(EditControl *editor)
{
    const QScreen *s = screen();
    if (!isVisible() || !s)
        return;
    const QRect caret = editor->caretRect();
    // The caret's line in global coordinates: the editor's full width at the caret's top and
    // height.
    const QRect line(editor->mapToGlobal(QPoint(0, caret.top())),
                     QSize(editor->width(), caret.height()));
    // The new position comes from FindReplace::clearOfMatch, given the dialog's frame, that line
    // and the screen's available area.
    move(FindReplace::clearOfMatch(frameGeometry(), line, s->availableGeometry()));
}

bool frmFind::findWithWrap(EditControl *editor)
{
    // The user must see the match the dialog found.
    const auto showMatch = [editor] {
        if (frmFind *dialog = dialogOf(editor->window()))
            dialog->keepClearOf(editor);
        // Returning true lets each caller write "return showMatch()" for a match.
        return true;
    };
    if (runFindNext(editor))
        return showMatch();
    // Kept so a failed second search can put the selection back.
    const EditControl::Range before = editor->GetSel(false);
    const QString title = QStringLiteral("Find next");
    if (Prompter::instance().message(FindReplace::noMoreMatchesQuestion(), Prompter::Question,
                                     Prompter::YesNo, title) != Prompter::Yes)
        return false;
    // The search starts again from a default-constructed Range.
    editor->SetSel({}, false);
    if (runFindNext(editor))
        return showMatch();
    // With no match anywhere, the selection returns to where it was before the question.
    editor->SetSel(before, false);
    Prompter::instance().message(FindReplace::notFoundMessage(editor->FindText()),
                                 Prompter::Information, Prompter::OkOnly, title);
    return false;
}

bool frmFind::EditFindNext(EditControl *editor, const QString &iniFile)
{
    if (!editor)
        return false;
    // With no dialog or no earlier dialog search, the dialog opens instead and the result is
    // false.
    const QString findString = FindString(editor);
    if (findString.isEmpty()) {
        shared(editor, iniFile)->showFor(editor, false);
        return false;
    }
    editor->SetFocus();
    // Options come from the settings, not from the dialog's check boxes, and the replace text is
    // left as it is.
    const FindReplace::Options o = FindReplace::readOptions(iniFile);
    editor->setFindText(findString);
    editor->setSearchWholeWord(o.wholeWord);
    editor->setSearchCaseSensitive(o.matchCase);
    editor->setSearchRegExp(false);
    return findWithWrap(editor);
}

void frmFind::findNext()
{
    // Set up before takeOptions so that every question findWithWrap asks stands over this dialog.
    const AskingFrom asking(this);
    if (takeOptions())
        findWithWrap(m_editor);
}

void frmFind::replace()
{
    if (!takeOptions())
        return;
    const AskingFrom asking(this);
    // Replaces the selected match, if it is one, then looks for the next.
    const EditControl::Range sel = m_editor->GetSel(true);
    // Only a non-empty selection can be a match to replace; if replaceNext returns false, control
    // falls through to an ordinary search.
    if (sel.startLine != sel.endLine || sel.startCol != sel.endCol) {
        if (m_editor->replaceNext()) {
            keepClearOf(m_editor);
            return;
        }
    }
    findWithWrap(m_editor);
}

void frmFind::replaceAll()
{
    if (!takeOptions())
        return;
    const AskingFrom asking(this);
    // The count decides the message: 0 reports the text as not found, otherwise how many were
    // replaced, under the dialog's current title.
    const int count = m_editor->replaceAll();
    const QString text = count == 0 ? FindReplace::notFoundMessage(m_findString)
                                    : FindReplace::replacedMessage(count);
    Prompter::instance().message(text, Prompter::Information, Prompter::OkOnly,
                                 windowTitle());
}
