// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one document's journal: written a little after the last change, gone once saved.
#include "documents/JournalKeeper.h"

#include "documents/JournalStore.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

// What the window and a worker share. Each snapshot gets the next generation; a worker writes
// only while its generation is still the latest, so a late write never brings back a journal
// that a save removed, nor replaces a newer text with an older one. A save does not wait for
// a write going on: it takes the generation and removes the entry at once. The write goes to a
// name the restore does not read and is renamed into place, under the generation's lock, only
// while its generation is still the latest: once a save has removed the entry, no write ends
// by putting it back, not even for a moment in which the program could be ended.
struct JournalKeeper::Shared {
    QMutex mutex;       // one write at a time
    QString file;
    Failed failed;

    // The newest generation, read and taken without waiting for a write.
    quint64 current()
    {
        QMutexLocker lock(&generationMutex);
        return generation;
    }
    quint64 next()
    {
        QMutexLocker lock(&generationMutex);
        return ++generation;
    }

    // Called with the mutex held, on any thread.
    void writeOrReport(const JournalStore::Entry &entry, quint64 mine)
    {
        const QString part = file + QStringLiteral(".part");
        QString why;
        bool written = JournalStore::write(part, entry, &why);
        if (written) {
            QMutexLocker lock(&generationMutex);
            if (generation != mine) {
                QFile::remove(part);
                return;
            }
            // Replaces an older entry in one step: the entry is never missing meanwhile.
            if (::rename(QFile::encodeName(part).constData(),
                         QFile::encodeName(file).constData()) != 0) {
                why = QString::fromLocal8Bit(std::strerror(errno));
                QFile::remove(part);
                written = false;
            }
        }
        if (written || !failed) return;
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  [report = failed, why] { report(why); }, Qt::QueuedConnection);
    }

    // Ends the claim of every write so far and removes the entry; a write that ends later
    // finds its generation passed and puts nothing in place.
    void retire()
    {
        QMutexLocker lock(&generationMutex);
        ++generation;
        QFile::remove(file);
    }

private:
    QMutex generationMutex;
    quint64 generation = 0;
};

JournalKeeper::JournalKeeper(frmDocument &doc, const QString &journalFile, Failed failed)
    : QObject(&doc), m_doc(doc), m_shared(std::make_shared<Shared>())
{
    m_shared->file = journalFile;
    m_shared->failed = std::move(failed);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &JournalKeeper::write);
    EditControl *edit = doc.htmText();
    connect(edit, &EditControl::TextChange, this, &JournalKeeper::onChange);
    connect(edit, &EditControl::ModifiedChange, this, &JournalKeeper::onModifiedChange);
    // The journal goes as part of the save, so no end of the program after it can leave the
    // saved text to be offered again.
    connect(&doc, &frmDocument::textSaved, this, &JournalKeeper::remove);
    connect(&doc, &frmDocument::savingText, this, &JournalKeeper::onSaving);
}

JournalKeeper::~JournalKeeper()
{
    // The window goes: saved, or its changes discarded by the user.
    remove();
}

void JournalKeeper::onChange()
{
    if (!m_doc.Save())
        return;
    if (!m_pendingSince.isValid())
        m_pendingSince.start();
    const qint64 left = kMaxDelayMs - m_pendingSince.elapsed();
    m_timer.start(int(std::clamp<qint64>(left, 0, kDelayMs)));
}

void JournalKeeper::onSaving()
{
    // A journal write still going on would put its entry in place after the page is saved,
    // where the next start offers it again: a program ended between the saved bytes landing
    // and the journal's removal would leave it. It gives up instead; the entry there now stays
    // until the save succeeds (remove()), and should the save fail, the text is journalled
    // again after the usual delay.
    m_shared->next();
    if (m_doc.Save())
        m_timer.start(kDelayMs);
}

void JournalKeeper::onModifiedChange(bool modified)
{
    if (modified)
        onChange();
    else
        remove();
}

bool JournalKeeper::writeNow()
{
    m_timer.stop();
    m_pendingSince.invalidate();
    JournalStore::Entry entry;
    entry.path = m_doc.Filename();
    entry.encoding = m_doc.document().encoding();
    entry.text = m_doc.htmText()->textUtf8();
    QMutexLocker lock(&m_shared->mutex);
    m_shared->next();
    QString why;
    if (JournalStore::write(m_shared->file, entry, &why)) return true;
    if (m_shared->failed) m_shared->failed(why);
    return false;
}

void JournalKeeper::write()
{
    m_pendingSince.invalidate();
    if (!m_doc.Save())
        return;
    JournalStore::Entry entry;
    entry.path = m_doc.Filename();
    entry.encoding = m_doc.document().encoding();
    entry.text = m_doc.htmText()->textUtf8();
    // Never waits for a write still going on: the window goes on at once.
    const quint64 generation = m_shared->next();
    const bool big = entry.text.size() >= kAsyncBytes;
    auto job = [shared = m_shared, generation, entry = std::move(entry)] {
        QMutexLocker lock(&shared->mutex);
        if (shared->current() == generation)
            shared->writeOrReport(entry, generation);
    };
    if (big)
        QThreadPool::globalInstance()->start(std::move(job));
    else
        job();
}

void JournalKeeper::remove()
{
    m_timer.stop();
    m_pendingSince.invalidate();
    // Without the write's lock: a save ends the program's claim on its journal at once, even
    // while a large journal is still being written (that write then never takes its place).
    m_shared->retire();
}
