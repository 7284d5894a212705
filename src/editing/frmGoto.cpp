// SPDX-License-Identifier: GPL-3.0-or-later
// "Goto Line...": asks for a line number and moves the editor's caret there.
#include "editing/frmGoto.h"

#include "editing/FindReplace.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"

// Offers caretLine() plus one at first: with caretLine() at 4 the box shows "5". Cancel gives no
// answer and returns false. An answer gotoLine rejects is explained in the message it fills, and
// the prompt reopens with the rejected text so it can be edited.
bool frmGoto::GotoLine(EditControl *editor)
{
    if (!editor)
        return false;
    const QString title = QStringLiteral("Goto Line");
    const int lines = editor->LineCount();
    QString typed = QString::number(editor->caretLine() + 1);
    for (;;) {
        const std::optional<QString> answer =
            Prompter::instance().text(title, FindReplace::gotoLinePrompt(lines), typed);
        if (!answer)
            return false;
        QString message;
        if (const std::optional<int> line = FindReplace::gotoLine(*answer, lines, &message)) {
            editor->gotoLine(*line);
            editor->SetFocus();
            return true;
        }
        Prompter::instance().message(message, Prompter::Exclamation, Prompter::OkOnly, title);
        typed = *answer;
    }
}
