// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one search request: walks the folders, searches the files on all cores, writes hits.
#pragma once

#include "FileFilter.h"
#include "HitWriter.h"
#include "Matcher.h"
#include "RegexMatcher.h"
#include "Request.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Searcher {
public:
    Searcher(const Request &request, HitWriter &writer);
    // In regular-expression mode: PCRE2's message for a pattern it refuses, else "".
    std::string patternError() const { return m_regex && !m_regex->ok() ? m_regex->error() : ""; }
    // Searches the request's files, then its folders with their subfolders; threads workers.
    void run(unsigned threads);
    // Appends the result lines of one file's bytes to out (binary bytes give none).
    void searchBytes(const char *data, size_t size, const std::string &path,
                     std::string &out) const;
    // Files that were to be searched but could not be opened or read (no permission, gone
    // meanwhile, a read error), so the summary can say the search was not complete.
    size_t unreadable() const { return m_unreadable; }

private:
    struct Item {
        std::string path;
        bool dir;
    };
    void worker();
    void walk(const std::string &dir, std::vector<Item> &found);
    void searchFile(const std::string &path, std::vector<char> &buf, std::string &out) const;

    const Request &m_request;
    HitWriter &m_writer;
    FileFilter m_filter;
    std::vector<Matcher> m_matchers; // the needle in UTF-8, and in Windows-1252 where it differs
    std::unique_ptr<RegexMatcher> m_regex; // instead of the matchers in regular-expression mode

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Item> m_queue;
    size_t m_busy = 0;
    std::set<std::pair<uint64_t, uint64_t>> m_seenDirs;  // (device, inode): no folder twice
    std::set<std::pair<uint64_t, uint64_t>> m_listed;    // the request's single files
    mutable std::atomic<size_t> m_unreadable{0};
};
