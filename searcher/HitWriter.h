// SPDX-License-Identifier: GPL-3.0-or-later
// Formats result lines and hands them to standard output in big blocks, shared by the workers.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

class HitWriter {
public:
    explicit HitWriter(int fd) : m_fd(fd) {}
    ~HitWriter() { flush(); }

    // Appends one result line "path: (line,col) text" to out. The text is the line without
    // its leading blanks (a window around the hit when the line is long), as UTF-8: lines
    // that are no valid UTF-8 are read as Windows-1252. Control characters become blanks.
    static void formatHit(std::string &out, std::string_view path, const char *lineStart,
                          const char *lineEnd, const char *hit, size_t lineNo, bool withText);

    // Takes the lines of one file (called after every file, with or without lines). They are
    // written when enough has gathered or some time has passed since the last write, so
    // results stream while the search goes on.
    void add(const std::string &lines);
    void flush();
    // False once standard output is gone (the reader ended).
    bool ok() const { return m_ok; }

private:
    void writeLocked();

    int m_fd;
    std::mutex m_lock;
    std::string m_buf;
    std::atomic<bool> m_pending{false}; // m_buf holds lines not yet written
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
    bool m_ok = true;
};
