// SPDX-License-Identifier: GPL-3.0-or-later
// Einfuegen / EinfuegenOne onto a document's edit control, with the rules of InsertEngine.
#include "markup/InsertApplier.h"

#include "base/mError.h"
#include "markup/InsertEngine.h"

EditControl::MacroStep InsertApplier::macroStep(const QString &open, const QString &close,
                                                bool wrap)
{
    // Example: open "<b>", close "</b>" and wrap give wParam 1, lParam 3 and the text "<b></b>".
    return {MacroMessage, wrap ? 1 : 0, open.size(), open + close};
}

InsertApplier::InsertApplier(std::function<bool()> tagLcase) : m_tagLcase(std::move(tagLcase))
{
}

void InsertApplier::Einfuegen(Target &target, const QString &open, const QString &close) const
{
    insert(target, open, close, true);
}

void InsertApplier::EinfuegenOne(Target &target, const QString &text) const
{
    insert(target, text, QString(), false);
}

void InsertApplier::insert(Target &target, const QString &open, const QString &close,
                           bool wrap) const
{
    EditControl *edit = target.insertEditor();
    // A macro replays the insertion on the selection it finds, not the text it made here.
    const EditControl::MacroStepScope recorded(edit, macroStep(open, close, wrap));
    InsertEngine::Insertion r;
    // The steps depend on their order: r is filled in the second step and written to the editor in
    // the third, after the source is shown in the first.
    const auto outcome = mError::runSteps(
        QStringLiteral("frmMain"),
        wrap ? QStringLiteral("Einfuegen") : QStringLiteral("EinfuegenOne"), {
        [&] { target.showSourceForInsert(); },
        [&] {
            const EditControl::Range g = edit->GetSel(true);
            const InsertEngine::SelRange sel{g.startLine, g.startCol, g.endLine, g.endCol};
            // An empty tag-case function counts as false, so the case is left alone.
            const bool lcase = m_tagLcase && m_tagLcase();
            r = wrap ? InsertEngine::Einfuegen(open, close, edit->SelText(), sel,
                                               target.insertIndent(), lcase)
                     : InsertEngine::EinfuegenOne(open, sel, target.insertIndent(), lcase);
        },
        [&] { edit->setSelText(r.text); },
    });
    // Unless every step completed, the follow-up below is skipped: the document is not marked
    // modified, and the selection and focus stay where they are.
    if (outcome != mError::Outcome::Completed)
        return;
    mError::runIgnoring({
        [&] { target.setInsertModified(); },
        [&] {
            // The range the engine computed, counted from the normalised selection, is handed back
            // in the editor's own range type.
            edit->SetSel({r.select.startLine, r.select.startCol, r.select.endLine,
                          r.select.endCol}, true);
        },
        [&] { edit->SetFocus(); },
        [&] { target.refreshAfterInsert(); },
    });
}
