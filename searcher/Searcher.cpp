// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one search request: walks the folders, searches the files on all cores, writes hits.
#include "Searcher.h"

#include <dirent.h>
#include <fcntl.h>
#include <immintrin.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <thread>

namespace {

// Only the first 8192 bytes are probed, or the whole file when it is shorter.
constexpr size_t kBinaryProbe = 8192;         // a NUL in the first bytes marks a binary file
// Files up to this size are read into the worker's reused buffer instead.
constexpr size_t kMapAbove = 8 * 1024 * 1024; // larger files are mapped instead of read

// The needle in Windows-1252 when it holds characters beyond ASCII that the code page has;
// nothing when it is ASCII, no valid UTF-8, or holds characters the code page lacks.
std::optional<std::string> toWindows1252(const std::string &utf8)
{
    // Entry k holds the code point of byte 0x80 + k, and 0 marks a hole.
    static const unsigned short high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
        0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string out;
    bool wide = false;
    // Only one- to three-byte sequences are decoded. Anything longer returns nothing, as no
    // Windows-1252 byte stands for it.
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned cp;
        size_t n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            cp = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
            n = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
            n = 3;
        } else {
            return std::nullopt;
        }
        i += n;
        if (cp >= 0x80)
            wide = true;
        // U+00A0..U+00FF keep their value as the byte: "é" (C3 A9) decodes to 0xE9 and is written
        // as byte 0xE9.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += char(cp);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (high[k] == cp)
                found = k;
        if (found < 0)
            return std::nullopt;
        out += char(0x80 + found);
    }
    // An ASCII needle gives nothing, so no second matcher repeats the first.
    if (!wide)
        return std::nullopt;
    return out;
}

// The target attribute allows AVX2 in this function alone; countNewlines calls it only when the
// CPU has AVX2.
__attribute__((target("avx2"))) size_t countNewlinesAvx2(const char *a, const char *b)
{
    size_t n = 0;
    const __m256i nl = _mm256_set1_epi8('\n');
    while (b - a >= 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a));
        // movemask gives one bit per byte equal to '\n', and popcount counts those bits.
        n += size_t(__builtin_popcount(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, nl)))));
        a += 32;
    }
    for (; a < b; ++a)
        n += *a == '\n';
    return n;
}

size_t countNewlinesSse2(const char *a, const char *b)
{
    size_t n = 0;
    const __m128i nl = _mm_set1_epi8('\n');
    while (b - a >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
        n += size_t(__builtin_popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, nl)))));
        a += 16;
    }
    for (; a < b; ++a)
        n += *a == '\n';
    return n;
}

size_t countNewlines(const char *a, const char *b)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 ? countNewlinesAvx2(a, b) : countNewlinesSse2(a, b);
}

bool isDots(const char *name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

} // namespace

Searcher::Searcher(const Request &request, HitWriter &writer)
    : m_request(request), m_writer(writer), m_filter(request.fileFilter)
{
    // A regex request builds no byte matchers.
    if (request.regex) {
        m_regex = std::make_unique<RegexMatcher>(request.findText, request.matchCase);
        return;
    }
    m_matchers.emplace_back(request.findText, request.matchCase);
    // The second matcher finds the needle in files stored as Windows-1252; searchBytes merges its
    // hits with the first.
    if (const auto cp = toWindows1252(request.findText))
        m_matchers.emplace_back(*cp, request.matchCase, true);
}

void Searcher::searchBytes(const char *data, size_t size, const std::string &path,
                           std::string &out) const
{
    const char *end = data + size;
    // A NUL in the probed bytes skips the file without results.
    if (std::memchr(data, 0, size < kBinaryProbe ? size : kBinaryProbe))
        return;
    // next[i] caches matcher i's next hit, so a hit several lines ahead is not searched again for
    // every line in between. known[i] tells "not yet searched" apart from "searched, none left"
    // (nullptr), and the latter is never searched again.
    std::vector<const char *> next(m_matchers.size(), nullptr);
    std::vector<bool> known(m_matchers.size(), false);
    const char *p = data;
    const char *counted = data;
    size_t line = 1;
    // The match data of this thread, made once.
    thread_local std::unique_ptr<RegexMatcher::Scratch> scratch;
    if (m_regex && !scratch)
        scratch = m_regex->scratch();
    while (p < end) {
        const char *hit = nullptr;
        if (m_regex)
            hit = m_regex->find(data, p, end, *scratch);
        for (size_t i = 0; i < m_matchers.size(); ++i) {
            // Search again only when the cached hit lies in a line already reported.
            if (!known[i] || (next[i] && next[i] < p)) {
                next[i] = m_matchers[i].find(p, end);
                known[i] = true;
            }
            // The earliest hit of all matchers wins.
            if (next[i] && (!hit || next[i] < hit))
                hit = next[i];
        }
        if (!hit)
            break;
        // p always sits at a line start (data or just past a '\n'), so the line start lies in [p,
        // hit].
        const void *nl = memrchr(p, '\n', size_t(hit - p));
        const char *lineStart = nl ? static_cast<const char *>(nl) + 1 : p;
        line += countNewlines(counted, lineStart);
        counted = lineStart;
        const void *le = std::memchr(hit, '\n', size_t(end - hit));
        const char *lineEnd = le ? static_cast<const char *>(le) : end;
        HitWriter::formatHit(out, path, lineStart, lineEnd, hit, line, m_request.dispLines);
        // A hit on a last line without a line break ends the search.
        if (!le)
            break;
        // One result per line: the search goes on at the next line, even if this line holds more
        // matches.
        p = lineEnd + 1;
    }
}

void Searcher::searchFile(const std::string &path, std::vector<char> &buf,
                          std::string &out) const
{
    // O_NONBLOCK keeps open from hanging on a FIFO, which the S_ISREG test then skips.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        ++m_unreadable;
        return;
    }
    struct stat st;
    // Non-regular and empty files are skipped without counting them as unreadable.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        ::close(fd);
        return;
    }
    const size_t size = size_t(st.st_size);
    if (size > kMapAbove) {
        // The mapping stays valid after the descriptor is closed.
        void *map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED) {
            ++m_unreadable;
            return;
        }
        ::madvise(map, size, MADV_SEQUENTIAL);
        searchBytes(static_cast<const char *>(map), size, path, out);
        ::munmap(map, size);
        return;
    }
    // The buffer only grows and is reused for the next files of this worker.
    if (buf.size() < size)
        buf.resize(size);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buf.data() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // A file that fails half-way is counted, and its hits so far still shown.
            ++m_unreadable;
            break;
        }
        // The file shrank since fstat, so only the bytes read are searched.
        if (n == 0)
            break;
        got += size_t(n);
    }
    ::close(fd);
    // got can be less than size, and bytes past got in buf are ignored.
    searchBytes(buf.data(), got, path, out);
}

void Searcher::walk(const std::string &dir, std::vector<Item> &found)
{
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return;
    struct stat st;
    if (::fstat(::dirfd(d), &st) != 0) {
        ::closedir(d);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // (device, inode) pairs shared by all workers, so a folder reached twice, for instance
        // listed and also nested in another listed folder, is walked once.
        if (!m_seenDirs.emplace(uint64_t(st.st_dev), uint64_t(st.st_ino)).second) {
            ::closedir(d);
            return;
        }
    }
    const uint64_t dev = uint64_t(st.st_dev);
    // The check keeps "/" from becoming "//name".
    const std::string prefix = dir.back() == '/' ? dir : dir + '/';
    while (const dirent *e = ::readdir(d)) {
        if (isDots(e->d_name))
            continue;
        unsigned char type = e->d_type;
        // DT_UNKNOWN needs a stat that does not follow links; DT_LNK stats the target.
        if (type == DT_UNKNOWN || type == DT_LNK) {
            // Folder links are not followed (no loops, no tree searched twice); file links are.
            struct stat target;
            if (::fstatat(::dirfd(d), e->d_name, &target,
                          type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
                // A link to nowhere (or into a loop) named like the files searched.
                if (type == DT_LNK && m_filter.matches(e->d_name))
                    ++m_unreadable;
                continue;
            }
            // A link to a folder keeps type DT_LNK and falls to continue, so it is never walked.
            if (S_ISREG(target.st_mode))
                type = DT_REG;
            else if (S_ISDIR(target.st_mode) && e->d_type == DT_UNKNOWN)
                type = DT_DIR;
            else
                continue;
        }
        if (type == DT_DIR) {
            if (m_request.subfolders)
                found.push_back({prefix + e->d_name, true});
        } else if (type == DT_REG && m_filter.matches(e->d_name)) {
            // m_listed is filled in run before any worker starts and is only read here, which
            // skips files already queued from the request's file list.
            if (!m_listed.empty() && m_listed.count({dev, uint64_t(e->d_ino)}))
                continue;
            found.push_back({prefix + e->d_name, false});
        }
    }
    ::closedir(d);
}

void Searcher::worker()
{
    std::vector<char> buf;
    std::string out;
    std::vector<Item> found;
    for (;;) {
        Item item;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            // An empty queue with no busy worker means nobody can add more work, so every waiting
            // worker returns.
            m_wake.wait(guard, [this] { return !m_queue.empty() || m_busy == 0; });
            if (m_queue.empty())
                return;
            item = std::move(m_queue.front());
            m_queue.pop_front();
            // m_busy rises before the lock is released. Otherwise another worker could see an
            // empty queue with no busy worker and quit while this item may still add entries.
            ++m_busy;
        }
        if (item.dir) {
            walk(item.path, found);
        } else if (m_writer.ok()) {
            searchFile(item.path, buf, out);
            // add runs even with no lines, so waiting lines leave on time.
            m_writer.add(out);
            out.clear();
        }
        std::lock_guard<std::mutex> guard(m_lock);
        // Files go to the front so the queue stays short; folders wait behind them.
        for (Item &f : found) {
            if (f.dir)
                m_queue.push_back(std::move(f));
            else
                m_queue.push_front(std::move(f));
        }
        const bool more = !found.empty();
        found.clear();
        --m_busy;
        // Wake waiters for new items, or when the last busy worker finishes so the others can
        // return.
        if (more || m_busy == 0)
            m_wake.notify_all();
    }
}

void Searcher::run(unsigned threads)
{
    // stat follows links. Duplicates by (device, inode) are dropped, and non-regular entries are
    // ignored without counting.
    for (const std::string &f : m_request.files) {
        struct stat st;
        if (::stat(f.c_str(), &st) != 0)
            ++m_unreadable;     // a listed file that is gone or out of reach
        else if (S_ISREG(st.st_mode) &&
                 m_listed.emplace(uint64_t(st.st_dev), uint64_t(st.st_ino)).second)
            m_queue.push_back({f, false});
    }
    for (const std::string &d : m_request.dirs)
        m_queue.push_back({d, true});
    if (threads < 1)
        threads = 1;
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i)
        pool.emplace_back([this] { worker(); });
    // The calling thread works as well, so the pool holds threads - 1 threads.
    worker();
    for (std::thread &t : pool)
        t.join();
    // Lines still held in the writer are written once every worker has finished.
    m_writer.flush();
}
