// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the searcher's result lines from a pipe on a thread of its own and hands them to the
// window in large blocks of whole lines, counted for the summary on the way.
#include "tools/FindOutputReader.h"

#include <QMetaObject>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

constexpr qsizetype kBlock = qsizetype(1) << 20;   // the size of a block read into
constexpr qsizetype kSpare = 64 * 1024;            // less room left than this: hand it over
constexpr int kPipeSize = 1 << 20;                 // the searcher writes on while we split
// Whole lines wait at most this long for the window, so a slow search still streams.
constexpr auto kInterval = std::chrono::milliseconds(100);

// Sizes bytes to size bytes of room, allocated exactly (resize alone would round the
// allocation up to a power of two); the bytes beyond the old size are left as they are.
void setRoom(QByteArray &bytes, qsizetype size)
{
    bytes.reserve(size);
    bytes.resize(size);
}

} // namespace

FindOutputReader::FindOutputReader(QObject *parent) : QObject(parent) {}

FindOutputReader::~FindOutputReader()
{
    if (m_thread.joinable()) {
        m_stop.store(true, std::memory_order_relaxed);
        const char stop = 1;
        while (::write(m_wake[1], &stop, 1) < 0 && errno == EINTR) {
        }
        m_thread.join();
    }
    for (const int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

int FindOutputReader::start()
{
    int data[2];
    if (::pipe2(data, O_CLOEXEC) != 0)
        return -1;
    if (::pipe2(m_wake, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(data[0]);
        ::close(data[1]);
        errno = error;
        return -1;
    }
    // A larger pipe than the 64 KB default; where the system refuses, the default serves.
    ::fcntl(data[0], F_SETPIPE_SZ, kPipeSize);
    // Read without waiting; the thread waits in poll, where a stop reaches it too.
    ::fcntl(data[0], F_SETFL, ::fcntl(data[0], F_GETFL) | O_NONBLOCK);
    m_thread = std::thread([this, fd = data[0]] {
        run(fd, m_wake[0]);
        ::close(fd);
    });
    return data[1];
}

std::vector<FindResults::Block> FindOutputReader::takeBlocks()
{
    std::vector<FindResults::Block> blocks;
    std::lock_guard<std::mutex> guard(m_lock);
    blocks.swap(m_ready);
    m_signalled = false;
    return blocks;
}

void FindOutputReader::handOver(FindResults::Block &&block)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_ready.push_back(std::move(block));
    if (m_signalled)
        return;
    m_signalled = true;
    QMetaObject::invokeMethod(this, [this] { emit blocksReady(); }, Qt::QueuedConnection);
}

void FindOutputReader::run(int fd, int wake)
{
    using Clock = std::chrono::steady_clock;
    FindResults::Block block;
    setRoom(block.bytes, kBlock);
    qsizetype used = 0;       // bytes read into the block
    qsizetype lineStart = 0;  // where its unfinished line starts; whole lines lie before
    auto handed = Clock::now();

    // The lines ended in [from, used): indexed and counted.
    const auto split = [&](qsizetype from) {
        const char *base = block.bytes.constData();
        const char *p = base + from;
        const char *end = base + used;
        while (const auto *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))) {
            const char *start = base + lineStart;
            qsizetype size = nl - start;
            if (size > 0 && start[size - 1] == '\r')
                --size;
            block.starts.push_back(quint32(lineStart));
            block.longest = qMax(block.longest, size);
            m_summary.countLine(QByteArrayView(start, size));
            lineStart = nl + 1 - base;
            p = nl + 1;
        }
    };
    // Hands over the whole lines; the unfinished one starts the next block.
    const auto handOverLines = [&] {
        FindResults::Block next;
        const qsizetype rest = used - lineStart;
        setRoom(next.bytes, qMax(kBlock, 2 * rest));
        std::memcpy(next.bytes.data(), block.bytes.constData() + lineStart, size_t(rest));
        block.bytes.resize(lineStart);
        // A block handed over early (a slow search) gives back the room it did not use.
        if (lineStart < kBlock / 2)
            block.bytes.squeeze();
        handOver(std::move(block));
        block = std::move(next);
        used = rest;
        lineStart = 0;
        handed = Clock::now();
    };

    // The pipe is read while it holds something; poll waits only when it is empty.
    for (bool ended = false; !ended;) {
        if (m_stop.load(std::memory_order_relaxed))
            return;   // stopped: nobody waits for the rest
        // One line longer than the room left in a block that holds nothing else: the block
        // grows.
        if (lineStart == 0 && block.bytes.size() - used < kSpare)
            setRoom(block.bytes, block.bytes.size() * 2);
        const ssize_t n = ::read(fd, block.bytes.data() + used, size_t(block.bytes.size() - used));
        if (n > 0) {
            const qsizetype from = used;
            used += n;
            split(from);
        } else if (n == 0) {
            ended = true;
        } else if (errno == EAGAIN) {
            int timeout = -1;
            if (lineStart > 0) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    kInterval - (Clock::now() - handed));
                timeout = int(qMax<qint64>(0, left.count()));
            }
            pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
            if (::poll(fds, 2, timeout) < 0 && errno != EINTR)
                ended = true;
            else if (fds[1].revents)
                return;
        } else if (errno != EINTR) {
            ended = true;
        }
        if (ended && used > lineStart) {
            // A last line without its break (a searcher stopped mid-line) still ends.
            if (used == block.bytes.size())
                setRoom(block.bytes, used + 1);
            block.bytes.data()[used++] = '\n';
            split(used - 1);
        }
        const bool full = block.bytes.size() - used < kSpare;
        if (lineStart > 0 && (ended || full || Clock::now() - handed >= kInterval))
            handOverLines();
    }
    m_ended.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
}
