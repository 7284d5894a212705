// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InsertFileTag.h"

#include "app/frmMain.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"

namespace InsertFileTag {

void Insert(frmMain &main, const mInsertFile::FileTag &tag)
{
    using Place = mInsertFile::FileTag::Place;
    FileCommands *files = main.fileCommands();
    frmDocument *doc = files ? files->activeDocument() : nullptr;
    if (!doc)
        return;
    switch (tag.place) {
    case Place::Nothing:
        return;
    case Place::WrapSelection:
        main.Einfuegen(tag.open, tag.close);
        return;
    case Place::AtCaret:
        main.EinfuegenOne(tag.open);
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
        main.EinfuegenOne((startsLine ? QString() : crlf) + tag.open + crlf);
        const EditControl::Range caret = edit->GetSel(true);
        edit->SetSel({caret.startLine, caret.startCol, caret.startLine, caret.startCol});
        return;
    }
    }
}

} // namespace InsertFileTag
