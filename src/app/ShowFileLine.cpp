// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a file (or brings its window to the front) with the caret at the start of one line.
#include "app/ShowFileLine.h"

#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

void ShowFileLine(FileCommands &files, const QString &path, int line, bool inSource)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return;
    try {
        files.LoadNewDoc(file);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        for (frmDocument *doc : files.documents()) {
            if (QFileInfo(doc->document().path()).canonicalFilePath() != file)
                continue;
            files.activateDocument(doc);
            if (inSource)
                doc->showSource();
            EditControl *edit = doc->htmText();
            if (line >= 0 && line < edit->LineCount()) {
                // The caret at the line's start keeps the view at the left edge.
                edit->SetSel({line, edit->lineLength(line), line, 0});
                // A window just opened gets its final size later: show the line again then.
                QTimer::singleShot(0, edit, [edit, line] { edit->scrollToLine(line); });
            }
            edit->SetFocus();
            break;
        }
    } catch (...) {
        // The file may be open by now; the jump itself fails silently.
    }
}
