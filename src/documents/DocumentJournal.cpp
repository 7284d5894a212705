// SPDX-License-Identifier: GPL-3.0-or-later
// Never lose unsaved text: journals every modified document and restores them after a crash.
#include "documents/DocumentJournal.h"

#include "documents/Document.h"
#include "documents/FileCommands.h"
#include "documents/JournalKeeper.h"
#include "documents/StatusBarRole.h"
#include "documents/Workspace.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {

// The file of the entry holds the entry's text: the program ended after the page was saved
// and before its journal went. Read as opening the file reads it; any doubt offers the entry.
bool savedAlready(const JournalStore::Entry &entry)
{
    // Any doubt returns false so that the user is asked: a damaged journal, a new document with no
    // path, or a path that is no longer a regular file never counts as already saved.
    if (entry.damaged || entry.path.isEmpty() || !QFileInfo(entry.path).isFile())
        return false;
    Document file;
    QByteArray utf8;
    Document::Error error;
    // The file is read the way opening it reads it, and its bytes are compared with the journalled
    // bytes. A read that fails counts as not saved, and only an exact match lets the entry be
    // settled without a question.
    return file.loadUtf8(entry.path, &utf8, &error) && utf8 == entry.text;
}

} // namespace

DocumentJournal::DocumentJournal(FileCommands &files, const QString &profileDir,
                                 QObject *parent)
    : QObject(parent), m_files(files), m_store(profileDir)
{
    // When the store can't be opened, no document gets a keeper and no preview-copy record is set,
    // so the destructor's clearing of that record is harmless.
    if (!m_store.open()) {
        // Told once the window is up, not while it is being made.
        QTimer::singleShot(0, this, [this] {
            reportFailure(QStringLiteral("its folder can't be created or locked"));
        });
        return;
    }
    // The workspace's preview copies are recorded in a file of this run's store, and the
    // destructor sets the record back to none.
    m_files.host().workspace.previewCopies().setRecordFile(m_store.copiesFile());
    // Windows opened later arrive through documentOpened, and the loop covers those already open.
    // Because watch skips a window that has a keeper, a window reached both ways gets only one.
    connect(&files, &FileCommands::documentOpened, this, &DocumentJournal::watch);
    for (frmDocument *doc : files.documents())
        watch(doc);
}

DocumentJournal::~DocumentJournal()
{
    // This run's folder goes with the store; copies still open are removed by the workspace.
    m_files.host().workspace.previewCopies().setRecordFile(QString());
}

void DocumentJournal::watch(frmDocument *doc)
{
    // A direct child JournalKeeper marks a watched window; restore finds the keeper the same way.
    if (doc->findChild<JournalKeeper *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The keeper lives on as the document's child. Its failure callback holds a QPointer, so a
    // failure reported after this object is gone is dropped.
    new JournalKeeper(*doc, m_store.newFile(), [guard = QPointer(this)](const QString &why) {
        if (guard) guard->reportFailure(why);
    });
}

void DocumentJournal::reportFailure(const QString &why)
{
    // Only the first failure from any keeper is shown; every later one in this run stays silent.
    if (m_warned)
        return;
    m_warned = true;
    m_files.host().statusBar.setStatusPanel(
        QStringLiteral("Browser"), QStringLiteral("Unsaved changes are not being kept."));
    Prompter::instance().message(
        QStringLiteral("Pennimore can't write its journal in '") + m_store.folder()
            + QStringLiteral("': ") + why
            + QStringLiteral(".\n\nUnsaved changes are not being kept for restoring after a "
                             "crash. Save your work, or make room in that folder."),
        Prompter::Exclamation, Prompter::OkOnly);
}

int DocumentJournal::restoreOrphans()
{
    // With no store open there are no journals to read, and nothing is restored.
    if (!m_store.isOpen())
        return 0;
    int restored = 0;
    const QList<JournalStore::Entry> entries = m_store.claimOrphans();
    if (!m_store.unreadable().isEmpty()) {
        const qsizetype count = m_store.unreadable().size();
        // An empty result means the unreadable journals could not be moved. The message then says
        // they stay in the folder and come back at the next start.
        const QString aside = m_store.moveAsideUnreadable();
        const QString what = count == 1 ? QStringLiteral("1 journal") : QString::number(count)
                                                                     + QStringLiteral(" journals");
        Prompter::instance().message(
            aside.isEmpty()
                ? what + QStringLiteral(" of unsaved text from an earlier run can't be read. "
                                        "They stay in '") + m_store.folder()
                      + QStringLiteral("' and are offered again at the next start.")
                : what + QStringLiteral(" of unsaved text from an earlier run can't be read. "
                                        "They were moved to '") + aside
                      + QStringLiteral("', where you can look at them."),
            Prompter::Exclamation, Prompter::OkOnly);
    }
    for (const JournalStore::Entry &entry : entries) {
        // A file that already holds the journalled text is settled without a question.
        if (savedAlready(entry)) {
            JournalStore::settle(entry);
            continue;
        }
        const QString name = entry.path.isEmpty() ? QStringLiteral("a new document")
                                                  : QStringLiteral("'") + entry.path + '\'';
        QString text = QStringLiteral("Pennimore ended without saving the changes to ") + name
                       + QStringLiteral(".\n\nRestore the unsaved text? (No discards it.)");
        if (entry.damaged)
            text += QStringLiteral("\nIts journal is damaged: the text restored is what could be "
                                   "read; check it before saving.");
        if (!entry.path.isEmpty() && !QFileInfo::exists(entry.path))
            text += QStringLiteral("\nThe file no longer exists; the text opens as a new "
                                   "document.");
        const auto answer = Prompter::instance().message(text, Prompter::Question,
                                                          Prompter::YesNo);
        // Any answer other than Yes discards the journal.
        if (answer != Prompter::Yes) {
            JournalStore::settle(entry);
            continue;
        }
        // A journal whose text is not safe again yet stays, to be offered at the next start.
        if (restore(entry)) {
            ++restored;
            JournalStore::settle(entry);
        }
    }
    // This runs once every entry has been settled or left for the next start.
    m_store.finishOrphans();
    return restored;
}

bool DocumentJournal::restore(const JournalStore::Entry &entry)
{
    frmDocument *doc = nullptr;
    // A path that is still a file reuses its open window or opens the file. Otherwise a new empty
    // document gets the old file's suffix, and an empty suffix makes it "htm" in LoadNewDoc.
    if (!entry.path.isEmpty() && QFileInfo(entry.path).isFile()) {
        doc = m_files.findDocument(entry.path);
        if (!doc)
            doc = m_files.LoadNewDoc(entry.path);
    } else {
        const QString ext = QFileInfo(entry.path).suffix();
        doc = m_files.LoadNewDoc(QString(), false, true, ext);
    }
    if (!doc)
        return false;
    // The journalled text replaces whatever was loaded from disk. The encoding and setSave(true)
    // make the window modified again, so closing it asks about saving.
    doc->htmText()->setTextUtf8(entry.text);
    doc->document().setEncoding(entry.encoding);
    doc->setSave(true);
    m_files.activateDocument(doc);
    m_files.UpdateItems();
    doc->htmText()->SetFocus();
    // The old journal goes only once the text is safe in this run's journal.
    auto *keeper = doc->findChild<JournalKeeper *>(QString(), Qt::FindDirectChildrenOnly);
    // Returns false when no keeper is attached or writing fails, and the caller then keeps the old
    // journal.
    return keeper && keeper->writeNow();
}
