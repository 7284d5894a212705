// SPDX-License-Identifier: GPL-3.0-or-later
// Work time per document: how long each document was the active one while the program was.
#include "documents/WorkTime.h"

#include <QString>

#include <chrono>

WorkTime::WorkTime(Clock clock) : m_clock(std::move(clock))
{
    if (!m_clock) {
        // Milliseconds of std::chrono::steady_clock, which never goes back, so stretches are never
        // negative.
        m_clock = [] {
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
        };
    }
}

void WorkTime::open(quintptr doc)
{
    if (doc == 0 || m_docs.contains(doc)) return;
    m_docs.insert(doc, Entry());
    // A doc activated before it was opened is already m_active, so it starts counting at once.
    if (counting(doc)) resume(doc, m_clock());
}

void WorkTime::pause(quintptr doc, qint64 now)
{
    auto it = m_docs.find(doc);
    // since < 0 means paused, so a second pause adds nothing. Pausing 0 or an unmeasured doc finds
    // no entry.
    if (it == m_docs.end() || it->since < 0) return;
    it->worked += now - it->since;
    it->since = -1;
}

void WorkTime::resume(quintptr doc, qint64 now)
{
    auto it = m_docs.find(doc);
    if (it == m_docs.end() || it->since >= 0) return;
    it->since = now;
}

void WorkTime::activate(quintptr doc)
{
    // Both switches read one clock value, so no time falls between the old document's stop and the
    // new one's start.
    if (doc == 0 || doc == m_active) return;
    const qint64 now = m_clock();
    pause(m_active, now);
    m_active = doc;
    if (counting(doc)) resume(doc, now);
}

void WorkTime::setAppActive(bool active)
{
    // Repeated reports of the same state change nothing, so the count is stopped only once.
    if (active == m_appActive) return;
    const qint64 now = m_clock();
    m_appActive = active;
    if (active)
        resume(m_active, now);
    else
        pause(m_active, now);
}

qint64 WorkTime::workMs(quintptr doc) const
{
    const auto it = m_docs.constFind(doc);
    if (it == m_docs.cend()) return 0;
    // The running stretch is added without ending it.
    return it->worked + (it->since >= 0 ? m_clock() - it->since : 0);
}

qint64 WorkTime::close(quintptr doc)
{
    const qint64 ms = workMs(doc);
    m_docs.remove(doc);
    // Clearing m_active makes active() report 0, so a closed document is not taken for the active
    // one.
    if (doc == m_active) m_active = 0;
    return ms;
}

QString WorkTime::format(qint64 seconds)
{
    if (seconds < 0) seconds = 0;
    // Example: 90061 seconds gives "25:01:01".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
