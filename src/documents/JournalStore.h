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
        // Read from a journal that was not whole (its stated length or encoding wrong): the
        // text is what could be read.
        bool damaged = false;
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
    // The file in this run's folder that lists the copies made for browsers (PreviewCopies),
    // so the next start removes them when this run ends without doing so.
    QString copiesFile() const;

    // Locks the folders of ended runs, removes the copies they made for browsers and reads their
    // journals, oldest first: whole ones, and damaged ones with what could be read. Journals
    // with nothing to offer are listed in unreadable().
    QList<Entry> claimOrphans();
    const QStringList &unreadable() const { return m_unreadable; }
    // Moves the unreadable journals into the folder it returns ("<profile>/journal-damaged/"),
    // keeping them for the user; "" when they could not all be moved.
    QString moveAsideUnreadable();
    // The journal of an ended run whose text was restored (and is safe in this run's journal)
    // or declined by the user: it goes.
    static void settle(const Entry &entry);
    // Releases the claimed folders of ended runs and removes those no journal is left in; a
    // folder with a journal nobody settled stays for the next start.
    void finishOrphans();
    // The folder the journals are kept in.
    QString folder() const { return m_root; }

    // Writes entry to file atomically, readable by the user only.
    static bool write(const QString &file, const Entry &entry, QString *error);
    // Reads a journal file; false for a missing, foreign or damaged file.
    static bool read(const QString &file, Entry *entry);
    // Reads what can be read of a journal file: true with entry->damaged when it is not whole,
    // false when it holds nothing to offer (missing, unreadable, foreign, no header).
    static bool salvage(const QString &file, Entry *entry);

private:
    QString m_root;                       // <profile>/journal/
    QString m_session;                    // <root>/<pid>-<time>/
    std::unique_ptr<QLockFile> m_lock;
    std::vector<std::unique_ptr<QLockFile>> m_claimed;
    QStringList m_claimedDirs;
    QStringList m_unreadable;
    int m_next = 0;
};
