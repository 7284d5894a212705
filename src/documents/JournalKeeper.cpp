// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one document's journal: written a little after the last change, gone once saved.
#include "documents/JournalKeeper.h"

#include "documents/JournalStore.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"

#include <QFile>
#include <QMutex>
#include <QThreadPool>

#include <algorithm>

// What the window and a worker share. Each snapshot gets the next generation; a worker writes
// only while its generation is still the latest, so a late write never brings back a journal
// that a save removed, nor replaces a newer text with an older one.
struct JournalKeeper::Shared {
    QMutex mutex;
    QString file;
    quint64 latest = 0;
};

JournalKeeper::JournalKeeper(frmDocument &doc, const QString &journalFile)
    : QObject(&doc), m_doc(doc), m_shared(std::make_shared<Shared>())
{
    m_shared->file = journalFile;
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &JournalKeeper::write);
    EditControl *edit = doc.htmText();
    connect(edit, &EditControl::TextChange, this, &JournalKeeper::onChange);
    connect(edit, &EditControl::ModifiedChange, this, &JournalKeeper::onModifiedChange);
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
    ++m_shared->latest;
    return JournalStore::write(m_shared->file, entry, nullptr);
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
    quint64 generation;
    {
        QMutexLocker lock(&m_shared->mutex);
        generation = ++m_shared->latest;
    }
    const bool big = entry.text.size() >= kAsyncBytes;
    auto job = [shared = m_shared, generation, entry = std::move(entry)] {
        QMutexLocker lock(&shared->mutex);
        if (shared->latest == generation)
            JournalStore::write(shared->file, entry, nullptr);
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
    QMutexLocker lock(&m_shared->mutex);
    ++m_shared->latest;
    QFile::remove(m_shared->file);
}
