// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing whole files so that a save never loses the old file; file-name bytes.
#include "base/SafeFile.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

QString g_backupFolder;

QString errnoText(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

Error errnoError(int number, const QString &what = QString())
{
    const QString text = errnoText(number);
    return {number, what.isEmpty() ? text : what + QStringLiteral(": ") + text};
}

// The folder part of an encoded path ("." for a bare name).
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray baseOf(const QByteArray &path) { return path.mid(path.lastIndexOf('/') + 1); }

bool writeAll(int fd, QByteArrayView bytes, qint64 offset, int *err)
{
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = offset >= 0 ? ::pwrite(fd, p, size_t(left), off_t(offset))
                                      : ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
        if (n == 0) {
            *err = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
        if (offset >= 0) offset += n;
    }
    return true;
}

// Reads what an open file holds, at most maxSize bytes (one more shows it grew past it).
bool readAll(int fd, qint64 expected, qint64 maxSize, QByteArray *bytes, int *err)
{
    bytes->clear();
    bytes->reserve(qsizetype(qMin(expected, maxSize)) + 1);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
        if (n == 0) return true;
        if (bytes->size() + n > maxSize) {
            *err = EFBIG;
            return false;
        }
        bytes->append(buffer, n);
    }
}

// The folder's own entry on disk, so that a rename in it survives a crash.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

QString sizeText(qint64 size) { return QLocale::c().formattedDataSize(size); }

// A bound in the unit that writes it whole ("1 GiB").
QString boundText(qint64 size)
{
    const char *units[] = {"GiB", "MiB", "KiB"};
    for (int i = 0; i < 3; ++i) {
        const qint64 unit = qint64(1) << (30 - 10 * i);
        if (size >= unit && size % unit == 0)
            return QStringLiteral("%1 %2").arg(size / unit).arg(QLatin1String(units[i]));
    }
    return QStringLiteral("%1 bytes").arg(size);
}

QString notRegularText(const QString &path, mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("'%1' is a folder, not a file.").arg(path);
    const QString kind = S_ISFIFO(mode) ? QStringLiteral("a pipe")
                         : S_ISSOCK(mode) ? QStringLiteral("a socket")
                                          : QStringLiteral("a device");
    return QStringLiteral("'%1' is not a regular file (it is %2) and can't be opened.")
        .arg(path, kind);
}

enum class Route { Done, Failed, InPlace };

// A new file beside the target, written, synced and renamed over it. Owner, group and mode
// bits of an existing target are copied to the new file first; when the owner can't be kept
// (another user's file, not root) or the folder takes no new file, the caller writes in place.
Route replace(const QByteArray &target, const struct stat *old, QByteArrayView bytes,
              int newMode, Error *error, const Landed &landed = {})
{
    const QByteArray folder = folderOf(target);
    // A name of our own beside the target; a dot hides it from listings while it exists.
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/." + baseOf(target).left(200) + ".pm"
               + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // An existing file's bits are set below; until then nobody else may open it.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    old || newMode >= 0 ? mode_t(0600) : mode_t(0666));
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int err = errno;
        if (old && (err == EACCES || err == EPERM)) return Route::InPlace;
        *error = errnoError(err, QStringLiteral("can't create a file in '%1'")
                                     .arg(decodeName(folder)));
        return Route::Failed;
    }
    auto fail = [&](int err, const QString &what) {
        ::close(fd);
        ::unlink(temp.constData());
        *error = errnoError(err, what);
        return Route::Failed;
    };
    if (old) {
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            ::close(fd);
            ::unlink(temp.constData());
            return Route::InPlace;
        }
        // After the chown, which clears set-id bits.
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            return fail(errno, QStringLiteral("can't set the permissions"));
    } else if (newMode >= 0 && ::fchmod(fd, mode_t(newMode) & 07777) != 0) {
        return fail(errno, QStringLiteral("can't set the permissions"));
    }
    int err = 0;
    if (!writeAll(fd, bytes, -1, &err)) return fail(err, QStringLiteral("writing failed"));
    // The data is on disk before the name points at it.
    if (::fsync(fd) != 0) return fail(errno, QStringLiteral("writing failed"));
    if (::close(fd) != 0) {
        err = errno;
        ::unlink(temp.constData());
        *error = errnoError(err, QStringLiteral("writing failed"));
        return Route::Failed;
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        err = errno;
        ::unlink(temp.constData());
        *error = errnoError(err, QStringLiteral("can't replace the file"));
        return Route::Failed;
    }
    if (landed) landed();
    syncFolder(folder);
    return Route::Done;
}

// A backup copy's name in the backup folder: the file name and a hash of the full path, so
// files of the same name in different folders keep copies of their own.
QString backupNameFor(const QByteArray &target)
{
    const QByteArray hash =
        QCryptographicHash::hash(target, QCryptographicHash::Sha1).toHex().left(12);
    return g_backupFolder + u'/' + decodeName(baseOf(target).left(200)) + u'.'
           + QString::fromLatin1(hash) + QStringLiteral(".bak");
}

// Overwrites the target itself; used where no new file can take its place. The old contents
// go to a backup copy first (a crash in the middle leaves that copy), the space is reserved
// before the first byte changes, and a failed write puts the old bytes back.
bool writeInPlace(const QByteArray &target, QByteArrayView bytes, Error *error,
                  const Landed &landed)
{
    const QString shown = decodeName(target);
    if (g_backupFolder.isEmpty()) {
        *error = {EACCES, QStringLiteral("'%1' can't be replaced and there is no backup folder "
                                         "for writing it in place.").arg(shown)};
        return false;
    }
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = errnoError(errno, QStringLiteral("can't open '%1' for writing").arg(shown));
        return false;
    }
    struct stat st {};
    int err = 0;
    QByteArray old;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = {EINVAL, notRegularText(shown, st.st_mode)};
        return false;
    }
    if (!readAll(fd, st.st_size, MaxReadSize, &old, &err)) {
        ::close(fd);
        *error = errnoError(err, QStringLiteral("can't read '%1'").arg(shown));
        return false;
    }
    const QString backup = backupNameFor(target);
    ::mkdir(encodeName(g_backupFolder).constData(), 0700);
    Error backupError;
    const QByteArray backupPath = encodeName(backup);
    // The copy may hold another user's data: only its owner reads it.
    if (replace(backupPath, nullptr, old, 0600, &backupError) != Route::Done) {
        ::close(fd);
        *error = {backupError.number, QStringLiteral("can't make the backup copy '%1': %2")
                                          .arg(backup, backupError.description)};
        return false;
    }
    if (bytes.size() > old.size()
        && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS) {
        err = errno;
        ::close(fd);
        ::unlink(backupPath.constData());
        *error = errnoError(err, QStringLiteral("writing failed"));
        return false;
    }
    if (!writeAll(fd, bytes, 0, &err) || ::ftruncate(fd, off_t(bytes.size())) != 0
        || ::fsync(fd) != 0) {
        if (err == 0) err = errno;
        int ignored = 0;
        const bool restored = writeAll(fd, old, 0, &ignored)
                              && ::ftruncate(fd, off_t(old.size())) == 0 && ::fsync(fd) == 0;
        ::close(fd);
        if (restored) ::unlink(backupPath.constData());
        *error = errnoError(err, restored ? QStringLiteral("writing failed")
                                          : QStringLiteral("writing failed; the old contents "
                                                           "are in '%1'").arg(backup));
        return false;
    }
    if (::close(fd) != 0) {
        *error = errnoError(errno, QStringLiteral("writing failed; the old contents are in "
                                                  "'%1'").arg(backup));
        return false;
    }
    if (landed) landed();
    ::unlink(backupPath.constData());
    return true;
}

} // namespace

bool read(const QString &path, QByteArray *bytes, Error *error, qint64 maxSize)
{
    const QByteArray name = encodeName(path);
    auto refuse = [&](const struct stat &st) {
        if (!S_ISREG(st.st_mode)) {
            *error = {S_ISDIR(st.st_mode) ? EISDIR : EINVAL, notRegularText(path, st.st_mode)};
            return true;
        }
        if (qint64(st.st_size) > maxSize) {
            *error = {EFBIG, QStringLiteral("'%1' is %2 large; files above %3 are not opened.")
                                 .arg(path, sizeText(st.st_size), boundText(maxSize))};
            return true;
        }
        return false;
    };
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        *error = errnoError(errno);
        return false;
    }
    if (refuse(st)) return false;
    // Without blocking: the name may have become a pipe since the check.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = errnoError(errno);
        return false;
    }
    int err = 0;
    const bool ok = ::fstat(fd, &st) == 0 && !refuse(st) && readAll(fd, st.st_size, maxSize,
                                                                    bytes, &err);
    ::close(fd);
    if (!ok && err == EFBIG)
        *error = {EFBIG, QStringLiteral("'%1' grew past %2 while it was read.")
                             .arg(path, boundText(maxSize))};
    else if (!ok && err != 0)
        *error = errnoError(err);
    return ok;
}

bool readHead(const QString &path, qint64 count, QByteArray *bytes, Error *error,
              qint64 *fileSize)
{
    const QByteArray name = encodeName(path);
    bytes->clear();
    // Opened without blocking (a pipe answers at once) and checked on the descriptor itself.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = errnoError(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = S_ISREG(st.st_mode) || st.st_mode == 0
                     ? errnoError(errno)
                     : Error{S_ISDIR(st.st_mode) ? EISDIR : EINVAL,
                             notRegularText(path, st.st_mode)};
        ::close(fd);
        return false;
    }
    if (fileSize) *fileSize = qint64(st.st_size);
    bytes->resize(qsizetype(qBound<qint64>(0, count, qMin<qint64>(st.st_size, MaxReadSize))));
    qsizetype done = 0;
    while (done < bytes->size()) {
        const ssize_t n = ::read(fd, bytes->data() + done, size_t(bytes->size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = errnoError(errno);
            ::close(fd);
            bytes->clear();
            return false;
        }
        if (n == 0) break;
        done += n;
    }
    bytes->truncate(done);
    ::close(fd);
    return true;
}

QString writeTarget(const QString &path)
{
    QByteArray current = encodeName(path);
    // Each link in turn, so a dangling link names the file to create; at most as many as the
    // system follows itself.
    for (int i = 0; i < 40; ++i) {
        struct stat st {};
        if (::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return i == 0 ? path : decodeName(current);
        if (char *real = ::realpath(current.constData(), nullptr)) {
            const QByteArray resolved(real);
            std::free(real);
            return decodeName(resolved);
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.constData(), link.data(), size_t(link.size()));
        if (n <= 0) break;
        link.truncate(n);
        current = link.startsWith('/') ? link : folderOf(current) + '/' + link;
    }
    return decodeName(current);
}

bool write(const QString &path, QByteArrayView bytes, Error *error, Method *method,
           int newFileMode, const Landed &landed)
{
    const QString targetName = writeTarget(path);
    const QByteArray target = encodeName(targetName);
    struct stat st {};
    const bool existed = ::stat(target.constData(), &st) == 0;
    if (!existed && errno != ENOENT) {
        *error = errnoError(errno, targetName);
        return false;
    }
    if (existed && !S_ISREG(st.st_mode)) {
        *error = {S_ISDIR(st.st_mode) ? EISDIR : EINVAL, notRegularText(targetName, st.st_mode)};
        return false;
    }
    // A file its owner made read-only stays unwritten, as an open for writing would be refused.
    if (existed && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        *error = errnoError(errno, QStringLiteral("can't write '%1'").arg(targetName));
        return false;
    }
    // A file with several hard links is one file under several names: replacing it would
    // split it, so it is written in place.
    Route route = existed && st.st_nlink > 1 ? Route::InPlace : Route::Failed;
    if (route != Route::InPlace)
        route = replace(target, existed ? &st : nullptr, bytes, newFileMode, error, landed);
    if (route == Route::Done) {
        if (method) *method = Method::Replaced;
        return true;
    }
    if (route == Route::Failed) return false;
    if (!writeInPlace(target, bytes, error, landed)) return false;
    if (method) *method = Method::InPlace;
    return true;
}

bool copy(const QString &from, const QString &to, Error *error)
{
    QByteArray bytes;
    if (!read(from, &bytes, error)) return false;
    struct stat st {};
    if (::stat(encodeName(from).constData(), &st) != 0) {
        *error = errnoError(errno, from);
        return false;
    }
    const QByteArray target = encodeName(writeTarget(to));
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && !S_ISREG(old.st_mode)) {
        *error = {EINVAL, notRegularText(to, old.st_mode)};
        return false;
    }
    Route route = replace(target, &st, bytes, -1, error);
    // Not allowed to give the copy from's owner: it is the user's own, with from's mode bits.
    if (route == Route::InPlace) route = replace(target, nullptr, bytes, int(st.st_mode & 0777),
                                                 error);
    return route == Route::Done;
}

void setBackupFolder(const QString &dir)
{
    g_backupFolder = dir.endsWith(u'/') && dir.size() > 1 ? dir.chopped(1) : dir;
}

QString backupFolder() { return g_backupFolder; }

} // namespace SafeFile
