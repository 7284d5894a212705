// SPDX-License-Identifier: GPL-3.0-or-later
// The tag insertion on the active document, and the tags of files dropped on an editor.
#include "documents/DocumentInsertion.h"

#include "base/mError.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"

DocumentInsertion::DocumentInsertion(FileCommands &files, std::function<bool()> tagLcase)
    : m_files(files), m_applier(std::move(tagLcase))
{
}

void DocumentInsertion::insert(const QString &open, const QString &close, bool wrap)
{
    frmDocument *doc = m_files.activeDocument();
    if (!doc)
        throw mError::PmError(91, QStringLiteral("No document window is open."));
    m_applier.insert(*doc, open, close, wrap);
}

void DocumentInsertion::insertTag(const mInsertFile::FileTag &tag)
{
    using Place = mInsertFile::FileTag::Place;
    frmDocument *doc = m_files.activeDocument();
    if (!doc)
        return;
    switch (tag.place) {
    case Place::Nothing:
        return;
    case Place::WrapSelection:
        Einfuegen(tag.open, tag.close);
        return;
    case Place::AtCaret:
        EinfuegenOne(tag.open);
        return;
    case Place::AboveHead: {
        // Found in the control's own buffer: the user's search settings stay as they are.
        EditControl *edit = doc->htmText();
        const mInsertFile::TextPoint at = mInsertFile::HeadEndPoint(edit->textView());
        edit->SetSel({at.line, at.column, at.line, at.column});
        // The control reports the move only when it next paints; the engine indents by the
        // caret line, so the document must see the move now.
        emit edit->SelChange();
        // The tag with its own line break, and a line break before it unless "</HEAD>"
        // starts its line, go in as one insertion: the new line takes the indentation of the
        // "</HEAD>" line, no empty line is left behind, and one undo takes it out again.
        const QString crlf = QStringLiteral("\r\n");
        const bool startsLine = edit->lineText(at.line).left(at.column).trimmed().isEmpty();
        EinfuegenOne((startsLine ? QString() : crlf) + tag.open + crlf);
        const EditControl::Range caret = edit->GetSel(true);
        edit->SetSel({caret.startLine, caret.startCol, caret.startLine, caret.startCol});
        return;
    }
    }
}

QString DocumentInsertion::InsertFileByType(const QString &file, const QString &docFile)
{
    const mInsertFile::FileTag tag =
        mInsertFile::InsertFileByType(file, docFile, m_files.iniFile());
    // A drop is an event: a failing insertion is reported here and goes no further.
    mError::runSteps(QStringLiteral("mInsertFile"), QStringLiteral("InsertFileByType"),
                     {[&] { insertTag(tag); }});
    return tag.markup();
}
