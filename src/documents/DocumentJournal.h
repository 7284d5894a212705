// SPDX-License-Identifier: GPL-3.0-or-later
// Never lose unsaved text: journals every modified document and restores them after a crash.
#pragma once

#include "documents/JournalStore.h"

#include <QObject>

class FileCommands;
class frmDocument;

// Made once at start with the file commands. Every document window the file commands open
// gets a JournalKeeper; restoreOrphans() offers the journals of a run that ended without
// closing its documents.
class DocumentJournal : public QObject {
    Q_OBJECT
public:
    DocumentJournal(FileCommands &files, const QString &profileDir, QObject *parent = nullptr);
    ~DocumentJournal() override;

    // Asks about each journalled document of ended runs: Yes opens it with the journalled text
    // (its path and encoding, still modified), No discards it. A damaged journal is offered
    // with what could be read; one with nothing readable is moved aside, and the user told
    // where. Returns how many were restored.
    int restoreOrphans();

private:
    void watch(frmDocument *doc);
    // True once the text is open and safe in this run's journal.
    bool restore(const JournalStore::Entry &entry);
    // Tells the user once, in the status bar and a message, that unsaved text is not kept.
    void reportFailure(const QString &why);

    FileCommands &m_files;
    JournalStore m_store;
    bool m_warned = false;
};
