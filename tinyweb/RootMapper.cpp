// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the path of a request to a file inside the served folder, or refuses it.
#include "RootMapper.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// An open descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    ~Fd() { reset(); }
    bool ok() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    void reset()
    {
        if (m_fd >= 0) {
            const int saved = errno;
            ::close(m_fd);
            errno = saved;
        }
        m_fd = -1;
    }
    int m_fd = -1;
};

// The path of what the descriptor really is, as the kernel knows it ("" when unknown, or when
// the file has been deleted since).
QString realPath(int fd)
{
    char buffer[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    if (n <= 0 || n >= ssize_t(sizeof buffer) || buffer[0] != '/') return QString();
    const QByteArray path(buffer, n);
    if (path.endsWith(" (deleted)")) return QString();
    return QFile::decodeName(path);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one segment; false when it holds an encoding error, NUL or a separator.
bool decodeSegment(const QByteArray &raw, QByteArray &out)
{
    out.clear();
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char c = raw.at(i);
        if (c == '%') {
            if (i + 2 >= raw.size()) return false;
            const int hi = hexValue(raw.at(i + 1));
            const int lo = hexValue(raw.at(i + 2));
            if (hi < 0 || lo < 0) return false;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        if (c == '\0' || c == '/' || c == '\\') return false;
        out.append(c);
    }
    return true;
}
} // namespace

RootMapper::RootMapper(const QString &root)
{
    const QFileInfo info(root);
    if (info.isDir()) m_root = info.canonicalFilePath();
}

bool RootMapper::inside(const QString &real) const
{
    if (real == m_root) return true;
    const QString prefix = m_root.endsWith(QLatin1Char('/')) ? m_root : m_root + QLatin1Char('/');
    return real.startsWith(prefix);
}

RootMapper::Target RootMapper::map(const QByteArray &rawPath) const
{
    Target t;
    if (!rawPath.startsWith('/')) {
        t.result = Forbidden;
        return t;
    }
    QString relative;
    const QList<QByteArray> segments = rawPath.mid(1).split('/');
    for (const QByteArray &raw : segments) {
        QByteArray seg;
        if (!decodeSegment(raw, seg) || seg == "." || seg == "..") {
            t.result = Forbidden;
            return t;
        }
        if (seg.isEmpty()) continue; // "//" and the trailing slash
        const QString name = QString::fromUtf8(seg);
        if (name.toUtf8() != seg) { // not valid UTF-8: no such name is served
            t.result = NotFound;
            return t;
        }
        relative += QLatin1Char('/') + name;
    }

    const QString candidate = (m_root == QLatin1String("/") ? QString() : m_root) + relative;
    // Without blocking, so a pipe inside the root is refused instead of waited on.
    Fd opened(::open(QFile::encodeName(candidate).constData(), kOpenFlags));
    if (!opened.ok()) {
        if (errno == EACCES || errno == EPERM) t.result = Forbidden;
        return t; // NotFound (a dangling link too)
    }
    QString real = realPath(opened.get());
    struct stat st {};
    if (real.isEmpty() || !inside(real) || ::fstat(opened.get(), &st) != 0) {
        t.result = Forbidden;
        return t;
    }
    if (S_ISDIR(st.st_mode)) {
        if (!rawPath.endsWith('/')) {
            // Relative links in the folder's index page need the trailing slash.
            t.result = Redirect;
            t.location = rawPath + '/';
            return t;
        }
        Fd page;
        for (const char *index : {"index.html", "index.htm"}) {
            page = Fd(::openat(opened.get(), index, kOpenFlags));
            if (page.ok() || errno != ENOENT) break;
        }
        if (!page.ok()) {
            t.result = Forbidden; // no index page: folders are not listed
            return t;
        }
        real = realPath(page.get());
        if (real.isEmpty() || !inside(real) || ::fstat(page.get(), &st) != 0) {
            t.result = Forbidden;
            return t;
        }
        opened = std::move(page);
    }
    if (!S_ISREG(st.st_mode)) { // devices, sockets, pipes, a folder as index page
        t.result = Forbidden;
        return t;
    }
    t.result = Found;
    t.fd = opened.release();
    t.file = real;
    return t;
}
