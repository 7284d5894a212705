// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes that never lose the old file, reading only regular files, name bytes.
#include "base/ErrProtocol.h"
#include "base/SafeFile.h"
#include "base/mINI.h"
#include "documents/MountedTmpfs.h"
#include "editor_config/EditorFiles.h"
#include "editor_config/HelpFiles.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

QByteArray bytesOf(qsizetype size, char fill) { return QByteArray(size, fill); }

// Fills the file system holding dir until a write fails, so that no block is left.
void fillUp(const QString &dir)
{
    const QByteArray name = QFile::encodeName(dir + QStringLiteral("/filler"));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {}
    // Leftovers smaller than a block.
    while (::write(fd, "f", 1) > 0) {}
    ::close(fd);
}

// Leaves exactly `room` bytes of data free (in whole pages).
void leaveRoom(const QString &dir, qint64 room)
{
    fillUp(dir);
    const QByteArray name = QFile::encodeName(dir + QStringLiteral("/filler"));
    struct stat st {};
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    ASSERT_EQ(::truncate(name.constData(), st.st_size - room), 0);
}

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

struct stat statOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(SafeFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Runs body in a child process as the user `daemon`; returns its exit code (0 = passed).
int asDaemon(const std::function<int()> &body)
{
    const passwd *pw = ::getpwnam("daemon");
    if (!pw) return -1;
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

} // namespace

// A save on a full disk fails and leaves the old file byte for byte; one that fits is whole.
TEST(SafeFile, FullDiskNeverCutsTheOldFile)
{
    if (!TestEnv::canMount()) GTEST_SKIP() << "needs tmpfs mounts";
    struct Row {
        const char *name;
        qsizetype oldSize;
        qsizetype newSize;
        qint64 room;  // bytes left free; -1: none
    } rows[] = {
        {"empty page, full disk", 0, 100, -1},
        {"small page (the buffered case), full disk", 100, 100, -1},
        {"small page emptied, full disk", 100, 0, -1},
        {"20 KB page, full disk", 20 * 1024, 20 * 1024 + 1, -1},
        {"1 MB page, full disk", 1024 * 1024, 1024 * 1024, -1},
        {"1 MB page shrunk, full disk", 1024 * 1024, 100, -1},
        {"20 KB into 8 KB of room", 100, 20 * 1024, 8192},
        {"1 MB into 64 KB of room", 20 * 1024, 1024 * 1024, 65536},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        MountedTmpfs fs(QStringLiteral("size=4m"));
        ASSERT_TRUE(fs.error().isEmpty()) << fs.error().toStdString();
        const QString path = fs.path(QStringLiteral("page.htm"));
        const QByteArray old = bytesOf(r.oldSize, 'o');
        TestEnv::writeAll(path, old);
        if (r.room < 0) fillUp(fs.dir());
        else leaveRoom(fs.dir(), r.room);

        const QByteArray next = bytesOf(r.newSize, 'n');
        SafeFile::Error error;
        const bool ok = SafeFile::write(path, next, &error);
        if (ok) {
            // Only what needs no data block may still succeed.
            EXPECT_EQ(r.newSize, 0);
            EXPECT_EQ(TestEnv::readAll(path), next);
        } else {
            EXPECT_EQ(TestEnv::readAll(path), old);
            EXPECT_EQ(error.number, ENOSPC);
            EXPECT_FALSE(error.description.isEmpty());
        }
        EXPECT_EQ(filesIn(fs.dir()), QStringList({QStringLiteral("filler"),
                                                  QStringLiteral("page.htm")}));
    }
}

// Every file the program writes goes the same way: the settings file, the editor-config
// files, the help-file list and the error protocols keep their old bytes on a full disk.
TEST(SafeFile, EveryWriterKeepsItsFileOnAFullDisk)
{
    if (!TestEnv::canMount()) GTEST_SKIP() << "needs tmpfs mounts";
    struct Row {
        const char *name;
        QByteArray old;
        std::function<bool(const QString &)> write;
    } rows[] = {
        {"pmop.ini", "[Allg]\r\nStart=0\r\n",
         [](const QString &f) {
             return mINI::WriteINI(f, QStringLiteral("Allg"), QStringLiteral("Start"),
                                   QStringLiteral("4")) != 0;
         }},
        {"hotkeys.dat", QByteArray("\x01\x00\x00\x00" "ab", 6),
         [](const QString &f) { return mCodeMax::writeHotkeys(f, QByteArray(600, 'k')); }},
        {"macros.dat", QByteArray(40, 'm'),
         [](const QString &f) {
             mCodeMax::MacroSlotBytes records;
             records[0] = QByteArray(300, 'x');
             return mCodeMax::writeMacros(f, records);
         }},
        {"helpfiles.ini", "[main]\r\ncount=0\r\n",
         [](const QString &f) {
             return mHelpFiles::writeHelpFiles(
                 f, {{QStringLiteral("Qt"), QStringLiteral("Item1"), QStringLiteral("/qt.html"),
                      0, true}});
         }},
        {"error protocol", "earlier protocol\r\n",
         [](const QString &f) { return ErrProtocol::save(f, QString(200, u'e')); }},
        {"error log", "earlier record\r\n",
         [](const QString &f) {
             const QFileInfo info(f);
             return !ErrProtocol::appendToLog(QString(200, u'e'), info.path(), QString(),
                                              info.completeBaseName())
                         .isEmpty();
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        MountedTmpfs fs(QStringLiteral("size=256k"));
        ASSERT_TRUE(fs.error().isEmpty()) << fs.error().toStdString();
        const QString path = fs.path(QString::fromLatin1(r.name) == u"error log"
                                         ? QStringLiteral("pennimore.ept")
                                         : QString::fromLatin1(r.name));
        TestEnv::writeAll(path, r.old);
        fillUp(fs.dir());
        EXPECT_FALSE(r.write(path));
        EXPECT_EQ(TestEnv::readAll(path), r.old);
        EXPECT_EQ(filesIn(fs.dir()).size(), 2);
    }
}

// As root: another user's page keeps its owner, group and mode; set-id bits too.
TEST(SafeFile, OwnerGroupAndModeAreKept)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files to other users";
    const passwd *daemon = ::getpwnam("daemon");
    ASSERT_NE(daemon, nullptr);
    QTemporaryDir dir;
    struct Row {
        const char *name;
        uid_t uid;
        gid_t gid;
        mode_t mode;
    } rows[] = {
        {"daemon's 0640 page", daemon->pw_uid, daemon->pw_gid, 0640},
        {"root's 0444 page", 0, 0, 0444},
        {"root's page, group daemon 0660", 0, daemon->pw_gid, 0660},
        {"set-gid 02755 script", daemon->pw_uid, daemon->pw_gid, 02755},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        TestEnv::writeAll(path, "old");
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), r.uid, r.gid), 0);
        ASSERT_EQ(::chmod(name.constData(), r.mode), 0);

        SafeFile::Error error;
        SafeFile::Method method{};
        ASSERT_TRUE(SafeFile::write(path, "new", &error, &method))
            << error.description.toStdString();
        EXPECT_EQ(method, SafeFile::Method::Replaced);
        const struct stat st = statOf(path);
        EXPECT_EQ(st.st_uid, r.uid);
        EXPECT_EQ(st.st_gid, r.gid);
        EXPECT_EQ(st.st_mode & 07777, r.mode);
        EXPECT_EQ(TestEnv::readAll(path), QByteArray("new"));
        // A backup copy takes the same owner, group and mode, over an older copy.
        const QString bak = path + QStringLiteral(".bak");
        TestEnv::writeAll(bak, "older copy");
        ASSERT_TRUE(SafeFile::copy(path, bak, &error)) << error.description.toStdString();
        const struct stat copied = statOf(bak);
        EXPECT_EQ(copied.st_uid, r.uid);
        EXPECT_EQ(copied.st_gid, r.gid);
        EXPECT_EQ(copied.st_mode & 07777, r.mode);
        EXPECT_EQ(TestEnv::readAll(bak), QByteArray("new"));
        QFile::remove(path);
        QFile::remove(bak);
    }
}

// Where no new file can take the old one's place, the file is written in place after a backup
// copy: a writable file in a folder the user can't write, a file whose owner the user can't
// give away, a file with several names. Run as the user daemon.
TEST(SafeFile, InPlaceWhereTheFileCannotBeReplaced)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start a child as another user";
    const passwd *daemon = ::getpwnam("daemon");
    ASSERT_NE(daemon, nullptr);
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    auto owned = [&](const QString &path, uid_t uid, gid_t gid, mode_t mode) {
        const QByteArray n = QFile::encodeName(path);
        ASSERT_EQ(::chown(n.constData(), uid, gid), 0);
        ASSERT_EQ(::chmod(n.constData(), mode), 0);
    };
    const QString backups = dir.filePath(QStringLiteral("profile"));
    ASSERT_TRUE(QDir().mkpath(backups));
    owned(backups, daemon->pw_uid, daemon->pw_gid, 0700);

    // Read-only folder of daemon's with daemon's writable page.
    const QString roFolder = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(roFolder));
    const QString roPage = roFolder + QStringLiteral("/page.htm");
    TestEnv::writeAll(roPage, "old page in a read-only folder");
    owned(roPage, daemon->pw_uid, daemon->pw_gid, 0644);
    owned(roFolder, daemon->pw_uid, daemon->pw_gid, 0555);
    // Root's group-writable page in a folder daemon may write.
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    owned(shared, daemon->pw_uid, daemon->pw_gid, 0755);
    const QString rootPage = shared + QStringLiteral("/root.htm");
    TestEnv::writeAll(rootPage, "root's old page, somewhat longer than the new one");
    owned(rootPage, 0, daemon->pw_gid, 0664);
    // Two names of one file.
    const QString linked = shared + QStringLiteral("/linked.htm");
    const QString other = shared + QStringLiteral("/other-name.htm");
    TestEnv::writeAll(linked, "linked old");
    owned(linked, daemon->pw_uid, daemon->pw_gid, 0644);
    ASSERT_EQ(::link(QFile::encodeName(linked).constData(),
                     QFile::encodeName(other).constData()), 0);
    // daemon's own read-only page stays unwritten.
    const QString mine = shared + QStringLiteral("/mine.htm");
    TestEnv::writeAll(mine, "read-only");
    owned(mine, daemon->pw_uid, daemon->pw_gid, 0444);

    const int rc = asDaemon([&] {
        SafeFile::setBackupFolder(backups);
        SafeFile::Error e;
        SafeFile::Method m{};
        if (!SafeFile::write(roPage, "new", &e, &m) || m != SafeFile::Method::InPlace) return 1;
        if (!SafeFile::write(rootPage, "short", &e, &m) || m != SafeFile::Method::InPlace)
            return 2;
        if (!SafeFile::write(linked, "linked new", &e, &m) || m != SafeFile::Method::InPlace)
            return 3;
        if (SafeFile::write(mine, "changed", &e, &m) || e.number != EACCES) return 4;
        return 0;
    });
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(TestEnv::readAll(roPage), QByteArray("new"));
    EXPECT_EQ(TestEnv::readAll(rootPage), QByteArray("short"));
    EXPECT_EQ(statOf(rootPage).st_uid, 0u);
    EXPECT_EQ(statOf(rootPage).st_mode & 07777, 0664u);
    EXPECT_EQ(TestEnv::readAll(other), QByteArray("linked new"));
    EXPECT_EQ(statOf(other).st_nlink, 2u);
    EXPECT_EQ(TestEnv::readAll(mine), QByteArray("read-only"));
    // Backups are dropped once the file is written whole.
    EXPECT_TRUE(filesIn(backups).isEmpty()) << filesIn(backups).join(u' ').toStdString();
    EXPECT_EQ(filesIn(roFolder), QStringList({QStringLiteral("page.htm")}));
}

// An in-place write on a full disk fails before it changes a byte.
TEST(SafeFile, InPlaceOnAFullDiskKeepsTheFile)
{
    if (!TestEnv::canMount()) GTEST_SKIP() << "needs tmpfs mounts";
    MountedTmpfs fs(QStringLiteral("size=512k"));
    ASSERT_TRUE(fs.error().isEmpty());
    QTemporaryDir profile;
    SafeFile::setBackupFolder(profile.path());
    const QString path = fs.path(QStringLiteral("page.htm"));
    const QString alias = fs.path(QStringLiteral("alias.htm"));
    TestEnv::writeAll(path, bytesOf(100, 'o'));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(alias).constData()), 0);
    fillUp(fs.dir());
    SafeFile::Error error;
    EXPECT_FALSE(SafeFile::write(path, bytesOf(20 * 1024, 'n'), &error));
    EXPECT_EQ(error.number, ENOSPC);
    EXPECT_EQ(TestEnv::readAll(path), bytesOf(100, 'o'));
    EXPECT_TRUE(filesIn(profile.path()).isEmpty());
    SafeFile::setBackupFolder(QString());
}

// Only regular files are read, refused before a byte is read and without blocking.
TEST(SafeFile, ReadsOnlyRegularFilesOfASaneSize)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.htm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(QStringLiteral("big.htm"));
    TestEnv::writeAll(big, "");
    // Sparse: takes no space, but says 1 GiB + 1.
    ASSERT_EQ(::truncate(QFile::encodeName(big).constData(), SafeFile::MaxReadSize + 1), 0);
    const QString small = dir.filePath(QStringLiteral("small.htm"));
    TestEnv::writeAll(small, "0123456789");
    struct Row {
        const char *name;
        QString path;
        qint64 max;
        int number;
        QString says;
    } rows[] = {
        {"pipe", fifo, SafeFile::MaxReadSize, EINVAL,
         QStringLiteral("is not a regular file (it is a pipe)")},
        {"device", QStringLiteral("/dev/zero"), SafeFile::MaxReadSize, EINVAL,
         QStringLiteral("is not a regular file (it is a device)")},
        {"folder", dir.path(), SafeFile::MaxReadSize, EISDIR, QStringLiteral("is a folder")},
        {"1 GiB + 1", big, SafeFile::MaxReadSize, EFBIG,
         QStringLiteral("files above 1 GiB are not opened")},
        {"over a small bound", small, 9, EFBIG, QStringLiteral("files above 9 bytes")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // A read that waited on the pipe or device would hang into the test's time-out.
        QByteArray bytes;
        SafeFile::Error error;
        EXPECT_FALSE(SafeFile::read(r.path, &bytes, &error, r.max));
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_EQ(error.number, r.number);
        EXPECT_TRUE(error.description.contains(r.says)) << error.description.toStdString();
    }
    // The head of a file, for previews: the same refusals, whatever the file says its size is.
    for (const Row &r : rows) {
        if (r.number == EFBIG) continue;
        SCOPED_TRACE(r.name);
        QByteArray head;
        SafeFile::Error error;
        EXPECT_FALSE(SafeFile::readHead(r.path, 4, &head, &error));
        EXPECT_EQ(error.number, r.number);
        EXPECT_TRUE(head.isEmpty());
    }
    QByteArray bytes;
    SafeFile::Error error;
    qint64 size = 0;
    EXPECT_TRUE(SafeFile::readHead(big, 4, &bytes, &error, &size));
    EXPECT_EQ(bytes, QByteArray(4, '\0'));
    EXPECT_EQ(size, SafeFile::MaxReadSize + 1);
    EXPECT_TRUE(SafeFile::readHead(small, 40, &bytes, &error));
    EXPECT_EQ(bytes, QByteArray("0123456789"));
    EXPECT_TRUE(SafeFile::read(small, &bytes, &error, 10));
    EXPECT_EQ(bytes, QByteArray("0123456789"));
    // Writing over something that is no regular file is refused as well.
    EXPECT_FALSE(SafeFile::write(fifo, "x", &error));
    EXPECT_EQ(error.number, EINVAL);
}

// Names as the file system holds them read, write and list again.
TEST(SafeFile, NamesThatAreNotUtf8RoundTrip)
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray raw = "/a" + QByteArray(1, char(b)) + "z\xC3\xA9";
        ASSERT_EQ(SafeFile::encodeName(SafeFile::decodeName(raw)), raw) << b;
    }
    const QByteArray odd[] = {"\xE9t\xE9", "\xC3", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                              "\xC0\xAF", "ok\xF0\x9F\x98\x80\xFF"};
    for (const QByteArray &raw : odd)
        EXPECT_EQ(SafeFile::encodeName(SafeFile::decodeName(raw)), raw) << raw.toHex().data();
    // Valid names are Qt's own.
    EXPECT_EQ(SafeFile::decodeName("/tmp/caf\xC3\xA9.htm"), QStringLiteral("/tmp/café.htm"));
    // Dropped files come as file: URLs, their bytes percent-encoded.
    struct {
        const char *url;
        QByteArray name;
    } dropped[] = {{"file:///tmp/caf%E9%20x.htm", "/tmp/caf\xE9 x.htm"},
                   {"file:///tmp/caf%C3%A9.htm", "/tmp/caf\xC3\xA9.htm"},
                   {"file:///tmp/two%0Alines.htm", "/tmp/two\nlines.htm"}};
    for (const auto &d : dropped)
        EXPECT_EQ(SafeFile::encodeName(SafeFile::localFileOf(QUrl(QString::fromLatin1(d.url)))),
                  d.name) << d.url;
    EXPECT_EQ(SafeFile::localFileOf(QUrl(QStringLiteral("http://example.org/a.htm"))), QString());

    QTemporaryDir dir;
    const QString name = SafeFile::decodeName(QFile::encodeName(dir.path()) + "/na\xE9me.htm");
    SafeFile::Error error;
    ASSERT_TRUE(SafeFile::write(name, "bytes", &error)) << error.description.toStdString();
    // The file got exactly the bytes of the name.
    struct stat st {};
    EXPECT_EQ(::stat((QFile::encodeName(dir.path()) + "/na\xE9me.htm").constData(), &st), 0);
    QByteArray bytes;
    EXPECT_TRUE(SafeFile::read(name, &bytes, &error));
    EXPECT_EQ(bytes, QByteArray("bytes"));
    EXPECT_TRUE(SafeFile::info(name).isFile);
}

// Symlinks are written through, and a new file gets the mode asked for or the umask's.
TEST(SafeFile, SymlinksAndNewFiles)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.htm"));
    const QString link = dir.filePath(QStringLiteral("link.htm"));
    const QString dangling = dir.filePath(QStringLiteral("dangling.htm"));
    TestEnv::writeAll(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(QFile::link(QStringLiteral("made.htm"), dangling));
    SafeFile::Error error;
    ASSERT_TRUE(SafeFile::write(link, "through", &error));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TestEnv::readAll(real), QByteArray("through"));
    ASSERT_TRUE(SafeFile::write(dangling, "made", &error));
    EXPECT_EQ(TestEnv::readAll(dir.filePath(QStringLiteral("made.htm"))), QByteArray("made"));

    const mode_t mask = ::umask(022);
    const QString plain = dir.filePath(QStringLiteral("plain.htm"));
    const QString secret = dir.filePath(QStringLiteral("secret.bak"));
    ASSERT_TRUE(SafeFile::write(plain, "p", &error));
    ASSERT_TRUE(SafeFile::write(secret, "s", &error, nullptr, 0600));
    ::umask(mask);
    EXPECT_EQ(statOf(plain).st_mode & 07777, 0644u);
    EXPECT_EQ(statOf(secret).st_mode & 07777, 0600u);
}

// The moment a write lands the new bytes already stand under the name, whichever way the file
// is written; a failed write never reports a landing.
TEST(SafeFile, LandsOnceWithTheNewBytesInPlace)
{
    QTemporaryDir dir, backups;
    SafeFile::setBackupFolder(backups.path());
    const QString plain = dir.filePath(QStringLiteral("plain.htm"));
    const QString linked = dir.filePath(QStringLiteral("linked.htm"));
    const QString alias = dir.filePath(QStringLiteral("alias.htm"));
    const QString readOnly = dir.filePath(QStringLiteral("read-only.htm"));
    for (const QString &path : {plain, linked, readOnly})
        TestEnv::writeAll(path, "old");
    ASSERT_EQ(::link(QFile::encodeName(linked).constData(),
                     QFile::encodeName(alias).constData()), 0);
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    const bool root = ::geteuid() == 0;
    struct Row {
        QString path;
        bool succeeds;
        SafeFile::Method method;
    } rows[] = {
        {plain, true, SafeFile::Method::Replaced},
        {linked, true, SafeFile::Method::InPlace},
        {dir.filePath(QStringLiteral("new.htm")), true, SafeFile::Method::Replaced},
        // root may write anything, so the refusal shows only for a user.
        {readOnly, root, SafeFile::Method::Replaced},
    };
    for (const Row &row : rows) {
        int landings = 0;
        QByteArray seen;
        SafeFile::Error error;
        SafeFile::Method method{};
        const bool written = SafeFile::write(row.path, "new bytes", &error, &method, -1, [&] {
            ++landings;
            seen = TestEnv::readAll(row.path);
        });
        EXPECT_EQ(written, row.succeeds) << row.path.toStdString();
        EXPECT_EQ(landings, row.succeeds ? 1 : 0) << row.path.toStdString();
        if (!row.succeeds) continue;
        EXPECT_EQ(seen, QByteArray("new bytes")) << row.path.toStdString();
        EXPECT_EQ(method, row.method) << row.path.toStdString();
    }
    // A write into a folder that takes no file fails without a landing.
    int landings = 0;
    SafeFile::Error error;
    EXPECT_FALSE(SafeFile::write(dir.filePath(QStringLiteral("no/such/folder.htm")), "x", &error,
                                 nullptr, -1, [&] { ++landings; }));
    EXPECT_EQ(landings, 0);
    SafeFile::setBackupFolder(QString());
}
