// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the searcher's result lines from a pipe on a thread of its own and hands them to the
// window in large blocks of whole lines, counted for the summary on the way.
#pragma once

#include "tools/FindResults.h"
#include "tools/FindSummary.h"

#include <QObject>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A million hits are some 150 MB of text: read on the window's thread, through the process
// runner's small reads and a decode to UTF-16 and back, they would keep the searcher waiting
// on a full pipe. Here a thread reads the pipe in large pieces, splits the lines once and
// keeps them as UTF-8 in the blocks the result store takes over as they are.
class FindOutputReader : public QObject {
    Q_OBJECT
public:
    explicit FindOutputReader(QObject *parent = nullptr);
    // Stops reading (the thread ends at once) and closes the pipe.
    ~FindOutputReader() override;

    // Makes the pipe and starts reading it. Returns the end the searcher writes to (for its
    // standard output), or -1 with errno set when no pipe could be made. The caller closes
    // that end once the searcher has it, so that its end is the end of the reading.
    int start();
    // The blocks read since the last call.
    std::vector<FindResults::Block> takeBlocks();
    // Whether the searcher's output has ended and every block was handed over.
    bool atEnd() const { return m_ended.load(std::memory_order_acquire); }
    // The counts of hits and files; complete once finished() was sent.
    const FindSummary &summary() const { return m_summary; }

signals:
    // New blocks wait in takeBlocks (sent once until they are taken).
    void blocksReady();
    // The pipe reached its end (every writer closed it); sent after the last blocksReady.
    void finished();

private:
    void run(int fd, int wake);
    void handOver(FindResults::Block &&block);

    std::thread m_thread;
    int m_wake[2] = {-1, -1};   // a byte written here ends the reading early
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<FindResults::Block> m_ready;
    bool m_signalled = false;
    std::atomic<bool> m_ended{false};
    FindSummary m_summary;      // written by the thread only until it ends
};
