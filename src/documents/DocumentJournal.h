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

    // Asks about each journalled document of ended runs: Yes opens it with the journalled text
    // (its path and encoding, still modified), No discards it. Returns how many were restored.
    int restoreOrphans();

private:
    void watch(frmDocument *doc);
    frmDocument *restore(const JournalStore::Entry &entry);

    FileCommands &m_files;
    JournalStore m_store;
};
