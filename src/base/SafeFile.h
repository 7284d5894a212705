// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing whole files so that a save never loses the old file; file-name bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QUrl;

// Every file the program writes goes through write(): documents, the settings files, the
// editor-config files, the help-file list, error protocols, backups.
namespace SafeFile {

// Why a read or a write failed: errno (or 0) and a readable description.
struct Error {
    int number = 0;
    QString description;
};

// The largest file read() takes in.
constexpr qint64 MaxReadSize = qint64(1) << 30;

// Names as the file system holds them. decodeName() keeps bytes that are not UTF-8 as the
// characters U+DC80..U+DCFF, which encodeName() turns back into the same bytes, so every name
// read from the file system or the command line opens again. For valid UTF-8 both are
// QFile::decodeName/encodeName.
QString decodeName(const QByteArray &bytes);
QByteArray encodeName(const QString &name);

// The local file a "file:" URL names, with the bytes of its percent-encoded path (what
// QUrl::toLocalFile turns into U+FFFD when they are not UTF-8); "" for other URLs.
QString localFileOf(const QUrl &url);

struct Info {
    bool exists = false;
    bool isFile = false;  // a regular file
    bool isDir = false;
    qint64 size = -1;
    qint64 modifiedNs = 0;  // modification time, nanoseconds since the epoch
    int permissions = 0;    // mode bits (07777)
};
// stat() of path (symlinks followed), through encodeName().
Info info(const QString &path);
bool exists(const QString &path);

// Reads a regular file whole. Folders, devices, pipes and sockets are refused before they are
// opened (and again on the open descriptor, which is opened without blocking), and so are files
// above maxSize, before a byte is read.
bool read(const QString &path, QByteArray *bytes, Error *error, qint64 maxSize = MaxReadSize);
// The first count bytes (fewer in a shorter file) of a regular file, refused as read() refuses;
// fileSize, when given, gets the whole file's size. For previews and file-type sniffing.
bool readHead(const QString &path, qint64 count, QByteArray *bytes, Error *error,
              qint64 *fileSize = nullptr);

// How write() stored the file.
enum class Method {
    Replaced,  // a new file beside the target, renamed over it
    InPlace,   // the target itself overwritten after a backup copy in the backup folder
};

// Called the moment the new bytes stand under the path for good (before the folder is synced),
// so a caller can at once drop what mattered only until then.
using Landed = std::function<void()>;

// Writes bytes to path (a symlink is written through to its target). The old file survives
// every failure byte for byte, and error says why. Owner, group and mode bits are kept; a new
// file gets newFileMode (permission bits), or 0666 less the umask when it is -1. landed is
// called once on success, never on a failure.
bool write(const QString &path, QByteArrayView bytes, Error *error, Method *method = nullptr,
           int newFileMode = -1, const Landed &landed = {});

// A copy of from named to, replacing any older file of that name; the copy takes from's owner
// and group where the user may give them, and its mode bits.
bool copy(const QString &from, const QString &to, Error *error);

// The folder for the backup copies that in-place writes make first (the profile folder's
// "backup/"); set once at start. Without one, a file that needs an in-place write fails.
void setBackupFolder(const QString &dir);
QString backupFolder();

// The real file a write to path lands in (the end of a symlink chain; for a dangling link the
// file it points at).
QString writeTarget(const QString &path);

} // namespace SafeFile
