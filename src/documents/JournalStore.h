// SPDX-License-Identifier: GPL-3.0-or-later
// The journal folder: the unsaved text of modified documents, kept until they are saved.
#pragma once

#include "documents/Document.h"

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

// <profile>/journal/ (mode 0700) holds one folder per running program, locked while it runs,
// with one file per modified document (mode 0600). A folder whose lock is free belongs to a
// run that ended without closing its documents (a crash, kill -9, a power cut): its journals
// are offered for restoring at the next start.
class JournalStore {
public:
    // What restoring a document needs: its path (empty for a new document), its encoding and
    // the editor's text as UTF-8 bytes.
    struct Entry {
        QString path;
        Document::Encoding encoding;
        QByteArray text;
        QString file;   // the journal file it was read from
    };

    explicit JournalStore(const QString &profileDir);
    ~JournalStore();
    JournalStore(const JournalStore &) = delete;
    JournalStore &operator=(const JournalStore &) = delete;

    // Creates and locks this run's folder; false when the journal cannot be kept.
    bool open();
    bool isOpen() const { return m_lock != nullptr; }
    // A new journal file name in this run's folder (not created yet).
    QString newFile();

    // Locks the folders of ended runs and reads their journals, oldest first. Unreadable or
    // damaged journals are left out (and removed with their folder by finishOrphans).
    QList<Entry> claimOrphans();
    // Removes the claimed folders of ended runs with what is left in them.
    void finishOrphans();

    // Writes entry to file atomically, readable by the user only.
    static bool write(const QString &file, const Entry &entry, QString *error);
    // Reads a journal file; false for a missing, foreign or damaged file.
    static bool read(const QString &file, Entry *entry);

private:
    QString m_root;                       // <profile>/journal/
    QString m_session;                    // <root>/<pid>-<time>/
    std::unique_ptr<QLockFile> m_lock;
    std::vector<std::unique_ptr<QLockFile>> m_claimed;
    QStringList m_claimedDirs;
    int m_next = 0;
};
