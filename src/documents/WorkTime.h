// SPDX-License-Identifier: GPL-3.0-or-later
// Work time per document: how long each document was the active one while the program was.
#pragma once

#include <QHash>
#include <QtGlobal>

#include <functional>

// A document counts only while it is the active document and the program is the active
// application. Leaving means a switch to another document or to another program; both at
// once, or one while the other lasts, still stop the count only once. Windows of the program
// that are no documents (a modal dialog, the clipboard window) are not a switch: the document
// that was active keeps counting. Times are 64-bit milliseconds of the clock.
class WorkTime {
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;
    // Without a clock, a steady clock of the system.
    explicit WorkTime(Clock clock = Clock());

    // Starts measuring doc (not yet the active one); a second call changes nothing.
    void open(quintptr doc);
    bool isMeasured(quintptr doc) const { return m_docs.contains(doc); }
    // doc became the active window of the document area; 0 (a window that is no document,
    // or none) is no switch.
    void activate(quintptr doc);
    // The program became (or stopped being) the active application.
    void setAppActive(bool active);
    bool appActive() const { return m_appActive; }
    // The active measured document, or 0.
    quintptr active() const { return m_active; }

    // The work time of doc until now; 0 for a document that is not measured.
    qint64 workMs(quintptr doc) const;
    // Ends the measuring of doc and gives its work time.
    qint64 close(quintptr doc);
    bool isEmpty() const { return m_docs.isEmpty(); }

    // Whole seconds as hours, minutes and seconds: "0:02:05"; hours go past 24.
    static QString format(qint64 seconds);

private:
    struct Entry {
        qint64 worked = 0;     // closed stretches of counting
        qint64 since = -1;     // start of the running stretch, -1 while paused
    };
    void pause(quintptr doc, qint64 now);
    void resume(quintptr doc, qint64 now);
    bool counting(quintptr doc) const { return doc != 0 && doc == m_active && m_appActive; }

    Clock m_clock;
    QHash<quintptr, Entry> m_docs;
    quintptr m_active = 0;
    bool m_appActive = true;
};
