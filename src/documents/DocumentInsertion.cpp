// SPDX-License-Identifier: GPL-3.0-or-later
// The tag insertion on the active document, and the tags of files dropped on an editor.
#include "documents/DocumentInsertion.h"

#include "base/mError.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"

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

QString DocumentInsertion::InsertFileByType(const QString &, const QString &) const
{
    // The explorer's insert generators make the tags; without the explorer nothing is inserted.
    return QString();
}
