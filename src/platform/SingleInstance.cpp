// SPDX-License-Identifier: GPL-3.0-or-later
// One window per user: a local socket through which a second start hands over its files.
#include "platform/SingleInstance.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The request: "PMOPEN1 <count>\n", then each path in UTF-8 ended by a NUL byte (a path
// holds no NUL). The answer: "OK\n" once the files are taken.
namespace {

// The header prefix, its trailing space included. readRequest skips sizeof kMagic minus one bytes
// to reach the count, so for these eight characters the count starts at byte 8.
constexpr char kMagic[] = "PMOPEN1 ";
// A buffered request larger than 4 MiB makes readRequest abort the socket. This keeps a peer that
// never completes its header or its NULs from growing the buffer without bound.
constexpr qsizetype kMaxRequest = 4 * 1024 * 1024;
// Name of the dynamic property on each socket that holds the bytes read so far, since one request
// can arrive over several readyRead signals.
const char kProperty[] = "pm_request";

enum class PathState { Missing, Ours, NotOurs };

// Uses lstat, not stat, so a symbolic link at the path is judged as itself; it is no socket and so
// counts as NotOurs. Any error other than ENOENT also counts as NotOurs.
PathState pathState(const QByteArray &path)
{
    struct stat st {};
    if (lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? PathState::Missing : PathState::NotOurs;
    return S_ISSOCK(st.st_mode) && st.st_uid == getuid() ? PathState::Ours : PathState::NotOurs;
}

// True only when the process at the other end of the connected Unix socket runs under this real
// user id. A failed SO_PEERCRED query counts as not us.
bool peerIsUs(int fd)
{
    ucred cred {};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid();
}

// Connects to path; -1 with errno set when that fails.
int connectTo(const QByteArray &path)
{
    sockaddr_un addr {};
    // sun_path must keep room for the ending NUL, which the zeroed addr supplies, so a path of
    // exactly sizeof sun_path bytes is refused.
    if (path.size() >= qsizetype(sizeof addr.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0) {
        // close may change errno, so the connect error is saved and restored for handOver and
        // listen, which tell ECONNREFUSED from other failures.
        const int e = errno;
        close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    // Loops until every byte is sent, since send may take only part of the buffer; an interrupted
    // call is retried.
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a peer that closed into an EPIPE error instead of a SIGPIPE signal
        // that would end the process.
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done),
                                 MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Reads in chunks of 16 bytes until a newline arrives. Each poll waits up to timeoutMs afresh, so
// the total wait can exceed timeoutMs when bytes trickle in. A timeout, an error or the end of the
// stream before the newline gives false.
bool readAnswer(int fd, int timeoutMs)
{
    QByteArray answer;
    while (!answer.contains('\n')) {
        pollfd p {fd, POLLIN, 0};
        const int r = poll(&p, 1, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        char buf[16];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            return false;
        answer.append(buf, n);
    }
    return answer.startsWith("OK\n");
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();   // removes the socket file
}

QString SingleInstance::displayName()
{
    QString display;
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        display = QStringLiteral("offscreen");
    else if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    else
        display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("nodisplay");
    // Every character other than a letter, a digit or a hyphen becomes an underscore, so ":1.0"
    // gives "_1_0" and the name holds no slash.
    for (QChar &c : display) {
        if (!c.isLetterOrNumber() && c != u'-')
            c = u'_';
    }
    return display;
}

QString SingleInstance::socketPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the socket goes to /tmp. There the ownership checks in pathState
    // and peerIsUs decide whether a file found at the path is used.
    if (dir.isEmpty())
        dir = QStringLiteral("/tmp");
    // For uid 1000 on display ":0" this gives <dir>/pennimore-1000-_0.socket.
    return dir + QStringLiteral("/pennimore-") + QString::number(getuid()) + u'-'
           + displayName() + QStringLiteral(".socket");
}

SingleInstance::HandOver SingleInstance::handOver(const QString &path,
                                                  const QStringList &files, int timeoutMs)
{
    const QByteArray native = QFile::encodeName(path);
    // The path is checked before any connect: a missing file means no server, and anything but
    // this user's socket is left alone.
    switch (pathState(native)) {
    case PathState::Missing:
        return NoServer;
    case PathState::NotOurs:
        return NotOurs;
    case PathState::Ours:
        break;
    }
    const int fd = connectTo(native);
    if (fd < 0)
        return errno == ECONNREFUSED || errno == ENOENT ? NoServer : NoAnswer;
    if (!peerIsUs(fd)) {
        close(fd);
        return NotOurs;
    }
    // For the two files a and b the request is the magic, "2" and a newline, then a, NUL, b, NUL.
    // readRequest waits until it holds that many NUL-ended parts.
    QByteArray request = kMagic + QByteArray::number(files.size()) + '\n';
    for (const QString &file : files)
        request += file.toUtf8() + '\0';
    // A failed send skips the read. Either failure gives NoAnswer, and the descriptor is closed in
    // both cases.
    const bool ok = writeAll(fd, request) && readAnswer(fd, timeoutMs);
    close(fd);
    return ok ? Delivered : NoAnswer;
}

bool SingleInstance::listen(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (pathState(native)) {
    case PathState::Missing:
        break;
    case PathState::NotOurs:
        return false;
    case PathState::Ours: {
        // A successful connect means a live listener owns the path, so this start must hand its
        // files over instead.
        const int fd = connectTo(native);
        if (fd >= 0) {
            close(fd);
            return false;   // a window of ours answers there
        }
        // Left behind by a run that ended without closing it.
        if (errno != ECONNREFUSED || ::unlink(native.constData()) != 0)
            return false;
        break;
    }
    }
    // The server has this object as its parent. On failure it is deleted at once and m_server
    // stays null, so the destructor has nothing to close.
    auto *server = new QLocalServer(this);
    // UserAccessOption limits access to the socket to the user that runs the process.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The peer's uid is checked on the raw descriptor before any byte is read, and a
        // connection from another user is aborted.
        if (!peerIsUs(int(socket->socketDescriptor()))) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // Bytes may have arrived before the readyRead connection was made, so they are read at
        // once.
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    // Appends the new bytes to those kept from earlier calls on this socket.
    QByteArray request = socket->property(kProperty).toByteArray() + socket->readAll();
    const qsizetype headerEnd = request.indexOf('\n');
    // The magic is only checked once a newline is present; until then a partial header is kept as
    // it is.
    const bool badHeader = headerEnd >= 0 && !request.startsWith(kMagic);
    if (badHeader || request.size() > kMaxRequest) {
        socket->abort();
        return;
    }
    socket->setProperty(kProperty, request);
    // Without a newline the header is not complete, so the function waits for more bytes.
    if (headerEnd < 0)
        return;
    bool ok = false;
    const qsizetype magicSize = qsizetype(sizeof kMagic) - 1;
    // The count is the text between the magic and the newline; for the header "PMOPEN1 3" it is 3.
    // A count that is not a number, or is negative, aborts the socket.
    const int count = request.mid(magicSize, headerEnd - magicSize).toInt(&ok);
    if (!ok || count < 0) {
        socket->abort();
        return;
    }
    const QByteArrayList parts = request.mid(headerEnd + 1).split('\0');
    // split gives one more part than there are NULs; the last is what follows the last NUL.
    if (parts.size() - 1 < count)
        return;
    // Only the first count parts are taken, and any bytes after the last expected NUL are ignored.
    QStringList files;
    files.reserve(count);
    for (int i = 0; i < count; ++i)
        files.append(QString::fromUtf8(parts.at(i)));
    // The buffer is cleared and readyRead is disconnected before the answer, so later bytes on
    // this socket never start a second request.
    socket->setProperty(kProperty, QVariant());
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write("OK\n");
    socket->flush();
    socket->disconnectFromServer();
    // The signal comes after the OK has been written and flushed, so the answer to the sender does
    // not depend on what the receivers do.
    emit filesReceived(files);
}
