// SPDX-License-Identifier: GPL-3.0-or-later
// Never lose unsaved text: journals every modified document and restores them after a crash.
#include "documents/DocumentJournal.h"

#include "documents/FileCommands.h"
#include "documents/JournalKeeper.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"

#include <QFile>
#include <QFileInfo>

DocumentJournal::DocumentJournal(FileCommands &files, const QString &profileDir,
                                 QObject *parent)
    : QObject(parent), m_files(files), m_store(profileDir)
{
    if (!m_store.open())
        return;
    connect(&files, &FileCommands::documentOpened, this, &DocumentJournal::watch);
    for (frmDocument *doc : files.documents())
        watch(doc);
}

void DocumentJournal::watch(frmDocument *doc)
{
    if (!doc->findChild<JournalKeeper *>(QString(), Qt::FindDirectChildrenOnly))
        new JournalKeeper(*doc, m_store.newFile());
}

int DocumentJournal::restoreOrphans()
{
    if (!m_store.isOpen())
        return 0;
    int restored = 0;
    const QList<JournalStore::Entry> entries = m_store.claimOrphans();
    for (const JournalStore::Entry &entry : entries) {
        const QString name = entry.path.isEmpty() ? QStringLiteral("a new document")
                                                  : QStringLiteral("'") + entry.path + '\'';
        QString text = QStringLiteral("Pennimore ended without saving the changes to ") + name
                       + QStringLiteral(".\n\nRestore the unsaved text? (No discards it.)");
        if (!entry.path.isEmpty() && !QFileInfo::exists(entry.path))
            text += QStringLiteral("\nThe file no longer exists; the text opens as a new "
                                   "document.");
        const auto answer = Prompter::instance().message(text, Prompter::Question,
                                                          Prompter::YesNo);
        if (answer == Prompter::Yes && restore(entry))
            ++restored;
    }
    m_store.finishOrphans();
    return restored;
}

frmDocument *DocumentJournal::restore(const JournalStore::Entry &entry)
{
    frmDocument *doc = nullptr;
    if (!entry.path.isEmpty() && QFileInfo(entry.path).isFile()) {
        doc = m_files.findDocument(entry.path);
        if (!doc)
            doc = m_files.LoadNewDoc(entry.path);
    } else {
        const QString ext = QFileInfo(entry.path).suffix();
        doc = m_files.LoadNewDoc(QString(), false, true, ext);
    }
    if (!doc)
        return nullptr;
    doc->htmText()->setTextUtf8(entry.text);
    doc->document().setEncoding(entry.encoding);
    doc->setSave(true);
    m_files.activateDocument(doc);
    m_files.UpdateItems();
    doc->htmText()->SetFocus();
    // The old journal goes only once the text is safe in this run's journal.
    if (auto *keeper = doc->findChild<JournalKeeper *>(QString(), Qt::FindDirectChildrenOnly))
        keeper->writeNow();
    return doc;
}
