// SPDX-License-Identifier: GPL-3.0-or-later
// The copies of documents written for browsers: made new under a free name, removed only if ours.
#include "documents/PreviewCopies.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A record file: one line per copy, "<device> <inode> <change ns> <percent-encoded path bytes>".
namespace {

// Names tried for a new copy: the wanted one, then its variants -2 to -100.
constexpr int kMaxVariants = 100;

SafeFile::Error errnoError(int number)
{
    // Pairs the error number with its system text.
    return {number, QString::fromLocal8Bit(std::strerror(number))};
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A short write only moves on; EINTR retries; any other failure returns false with errno
        // left for the caller.
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// "dir/~pm_page.html" -> "dir/~pm_page-<n>.html"; the extension is what follows the name's last
// dot (none for a name without one, or whose only dot leads it).
QString variant(const QString &wanted, int n)
{
    // A leading dot is no extension: "dir/.profile" with n 3 gives "dir/.profile-3", while
    // "dir/~pm_page.html" gives "dir/~pm_page-3.html".
    const qsizetype slash = wanted.lastIndexOf(u'/') + 1;
    qsizetype dot = wanted.lastIndexOf(u'.');
    if (dot <= slash) dot = wanted.size();
    return wanted.left(dot) + u'-' + QString::number(n) + wanted.mid(dot);
}

qint64 changedNs(const struct stat &st)
{
    // The change time in nanoseconds; every write moves it, so the stored value must be refreshed
    // after each write.
    return qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
}

bool matches(const struct stat &st, quint64 device, quint64 inode, qint64 changed)
{
    // Only a regular file with the recorded device, inode and change time counts as the copy.
    return S_ISREG(st.st_mode) && quint64(st.st_dev) == device && quint64(st.st_ino) == inode
           && changedNs(st) == changed;
}

// The name still holds the file we made and last wrote (a link there never counts).
bool sameFile(const QByteArray &name, quint64 device, quint64 inode, qint64 changed)
{
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link put there is not regular and never
    // matches.
    return ::lstat(name.constData(), &st) == 0 && matches(st, device, inode, changed);
}

} // namespace

// Copies still ours are deleted when the list goes away.
PreviewCopies::~PreviewCopies() { removeAll(); }

QString PreviewCopies::write(const QString &wanted, const QString &current, QByteArrayView bytes,
                             SafeFile::Error *error)
{
    SafeFile::Error ignored;
    if (!error) error = &ignored;
    // A copy already listed under current is rewritten in place and keeps its name.
    if (Copy *copy = current.isEmpty() ? nullptr : find(current)) {
        if (rewrite(*copy, bytes, error)) {
            saveRecord();
            return current;
        }
        // Replaced by someone else's file, or unwritable: a new copy is made below; what now
        // has the old name is not ours to remove.
        if (!sameFile(SafeFile::encodeName(current), copy->device, copy->inode,
                      copy->changedNs))
            forget(current);
        else if (error->number != 0)
            return QString();
    }
    *error = {};
    for (int n = 1; n <= kMaxVariants; ++n) {
        const QString name = n == 1 ? wanted : variant(wanted, n);
        const QByteArray encoded = SafeFile::encodeName(name);
        // O_EXCL with O_NOFOLLOW makes creation fail with EEXIST on any existing name, a link
        // included, so the next variant is tried; any other error ends the search.
        const int fd = ::open(encoded.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            *error = errnoError(errno);
            return QString();
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            *error = errnoError(errno);
            ::close(fd);
            ::unlink(encoded.constData());
            return QString();
        }
        // Recorded before the bytes go in, so a crash while writing still leaves it listed.
        m_copies.append({name, quint64(st.st_dev), quint64(st.st_ino), changedNs(st)});
        saveRecord();
        bool written = writeAll(fd, bytes);
        // The first failing step decides the error number; a failing close counts too.
        int number = written ? 0 : errno;
        if (written && ::fstat(fd, &st) != 0) {
            written = false;
            number = errno;
        }
        if (::close(fd) != 0 && written) {
            written = false;
            number = errno;
        }
        if (!written) {
            *error = errnoError(number);
            ::unlink(encoded.constData());
            forget(name);
            return QString();
        }
        // The change time after writing replaces the one taken at creation, or later checks would
        // no longer recognise the file.
        m_copies.last().changedNs = changedNs(st);
        saveRecord();
        return name;
    }
    *error = errnoError(EEXIST);
    return QString();
}

bool PreviewCopies::rewrite(Copy &copy, QByteArrayView bytes, SafeFile::Error *error) const
{
    *error = {};
    const QByteArray encoded = SafeFile::encodeName(copy.path);
    // O_NONBLOCK keeps open from waiting if the name now holds a FIFO; matches then rejects it.
    const int fd = ::open(encoded.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // What was opened must be the very file this run created: checked on the descriptor, so a
    // file swapped in after the name was looked up is never written.
    if (::fstat(fd, &st) != 0 || !matches(st, copy.device, copy.inode, copy.changedNs)) {
        ::close(fd);
        return false;
    }
    // The file is emptied before the new bytes go in, so a shorter text leaves no tail of the old
    // one.
    bool ok = ::ftruncate(fd, 0) == 0 && writeAll(fd, bytes) && ::fstat(fd, &st) == 0;
    int number = ok ? 0 : errno;
    if (ok) copy.changedNs = changedNs(st);
    if (::close(fd) != 0 && ok) {
        ok = false;
        number = errno;
    }
    if (!ok) *error = errnoError(number);
    return ok;
}

bool PreviewCopies::isOurs(const QString &path) const
{
    const Copy *copy = find(path);
    return copy && sameFile(SafeFile::encodeName(path), copy->device, copy->inode,
                            copy->changedNs);
}

void PreviewCopies::remove(const QString &path)
{
    const Copy *copy = find(path);
    if (!copy) return;
    const QByteArray encoded = SafeFile::encodeName(path);
    // The name is unlinked only while it still holds our file; the entry is forgotten either way.
    if (sameFile(encoded, copy->device, copy->inode, copy->changedNs))
        ::unlink(encoded.constData());
    forget(path);
}

void PreviewCopies::removeAll()
{
    for (const Copy &copy : std::as_const(m_copies)) {
        const QByteArray encoded = SafeFile::encodeName(copy.path);
        if (sameFile(encoded, copy.device, copy.inode, copy.changedNs))
            ::unlink(encoded.constData());
    }
    m_copies.clear();
    // With the list empty, this deletes the record file.
    saveRecord();
}

QStringList PreviewCopies::files() const
{
    QStringList out;
    for (const Copy &copy : m_copies) out.append(copy.path);
    return out;
}

QString PreviewCopies::temporaryName()
{
    const quint64 r = QRandomGenerator::global()->generate64();
    // A random 64-bit number in base 36 under the temporary folder; nothing is created here.
    return QDir::tempPath() + QStringLiteral("/pm") + QString::number(r, 36) + QStringLiteral(".htm");
}

void PreviewCopies::setRecordFile(const QString &file)
{
    m_record = file;
    // The record is written at once, or deleted when there are no copies.
    saveRecord();
}

int PreviewCopies::removeRecorded(const QString &recordFile)
{
    QByteArray bytes;
    SafeFile::Error error;
    // Reads at most 16 MiB; an unreadable record removes nothing.
    if (!SafeFile::read(recordFile, &bytes, &error, 16 * 1024 * 1024)) return 0;
    int removed = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        // Paths are stored percent-encoded, spaces included, so a valid line splits into exactly
        // four parts.
        const QByteArrayList parts = line.split(' ');
        if (parts.size() != 4) continue;
        bool okDevice = false, okInode = false, okChanged = false;
        const quint64 device = parts[0].toULongLong(&okDevice);
        const quint64 inode = parts[1].toULongLong(&okInode);
        const qint64 changed = parts[2].toLongLong(&okChanged);
        const QByteArray name = QByteArray::fromPercentEncoding(parts[3]);
        // Malformed lines and relative paths are skipped; a file is unlinked only if it still
        // matches its recorded identity.
        if (!okDevice || !okInode || !okChanged || !name.startsWith('/')) continue;
        if (sameFile(name, device, inode, changed) && ::unlink(name.constData()) == 0)
            ++removed;
    }
    // The record is deleted after the pass, whatever was removed.
    QFile::remove(recordFile);
    return removed;
}

PreviewCopies::Copy *PreviewCopies::find(const QString &path)
{
    for (Copy &copy : m_copies)
        if (copy.path == path) return &copy;
    return nullptr;
}

const PreviewCopies::Copy *PreviewCopies::find(const QString &path) const
{
    for (const Copy &copy : m_copies)
        if (copy.path == path) return &copy;
    return nullptr;
}

void PreviewCopies::forget(const QString &path)
{
    // Removes every entry with this path and saves the record.
    m_copies.removeIf([&](const Copy &copy) { return copy.path == path; });
    saveRecord();
}

void PreviewCopies::saveRecord() const
{
    // Without a record file nothing is written; an empty list deletes the file instead.
    if (m_record.isEmpty()) return;
    if (m_copies.isEmpty()) {
        QFile::remove(m_record);
        return;
    }
    QByteArray bytes;
    for (const Copy &copy : m_copies)
        bytes += QByteArray::number(copy.device) + ' ' + QByteArray::number(copy.inode) + ' '
                 + QByteArray::number(copy.changedNs) + ' '
                 + SafeFile::encodeName(copy.path).toPercentEncoding("/") + '\n';
    SafeFile::Error error;
    // Readable by the owner only; a failure to write is ignored.
    SafeFile::write(m_record, bytes, &error, nullptr, 0600);
}
