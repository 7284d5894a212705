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
        // The line break before the tag and the tag with its own line break go in as one
        // insertion, so both lines take the indentation of the "</HEAD>" line and one undo
        // takes them out again.
        const QString crlf = QStringLiteral("\r\n");
        main.EinfuegenOne(crlf + tag.open + crlf);
        const EditControl::Range caret = edit->GetSel(true);
        edit->SetSel({caret.startLine, caret.startCol, caret.startLine, caret.startCol});
        return;
    }
    }
}

} // namespace InsertFileTag
