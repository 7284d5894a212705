// SPDX-License-Identifier: GPL-3.0-or-later
// tiny's HTTP server: static files of one folder, GET and HEAD, nothing is cached.
#include "TinyServer.h"

#include "FileSender.h"
#include "MimeTypes.h"
#include "RequestHead.h"

#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <cerrno>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// What a connection reads and throws away after its answer (a refused body, a request behind
// the first) before it is cut, and how long it waits for the client to close.
constexpr qint64 kDrainBytes = 1024 * 1024;
constexpr int kLingerMs = 2000;
// Connections taken in one go, so a flood of them cannot hold the event loop.
constexpr int kAcceptBatch = 64;
constexpr int kRetryMs = 250;

QByteArray reason(int code)
{
    switch (code) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Internal Server Error";
    }
}

// The head every answer carries. Previews must show the page as saved a moment ago, so
// nothing may be cached; every connection carries one answer.
QByteArray head(int code, const QByteArray &type, qint64 length)
{
    QByteArray h;
    h.reserve(256);
    h += "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason(code) + "\r\n";
    h += "Server: tiny\r\n";
    h += "Content-Type: " + type + "\r\n";
    h += "Content-Length: " + QByteArray::number(length) + "\r\n";
    h += "Cache-Control: no-cache, no-store, must-revalidate\r\n"
         "Pragma: no-cache\r\n"
         "Expires: 0\r\n"
         "Connection: close\r\n";
    return h;
}
} // namespace

// One accepted connection: reads the request head, answers once, then closes.
class TinyConnection : public QObject {
public:
    // Takes over fd with the bytes of the request already read from it.
    TinyConnection(TinyServer &server, qintptr fd, const QByteArray &received);
    ~TinyConnection() override { m_server.connectionEnded(); }
    bool isOpen() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

private:
    void readHead();
    void answer(const RequestHead &request);
    void sendStatus(int code, bool withBody, const QByteArray &extraHeaders = QByteArray());
    // Closes after the last byte has left: our side first, so the client reads the whole
    // answer even when it is still sending, then theirs.
    void finish();
    void drain();

    TinyServer &m_server;
    QTcpSocket *m_socket;
    QByteArray m_received;
    QTimer m_timer;
    bool m_answered = false;
    bool m_finishing = false;
    qint64 m_drained = 0;
};

TinyConnection::TinyConnection(TinyServer &server, qintptr fd, const QByteArray &received)
    : QObject(&server), m_server(server), m_socket(new QTcpSocket(this)), m_received(received)
{
    // Never more than a head's worth is buffered, whatever the client sends.
    m_socket->setReadBufferSize(RequestHead::MaxBytes + 1);
    m_socket->setSocketDescriptor(fd);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] {
        if (m_answered) drain();
        else readHead();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket->state() != QAbstractSocket::ConnectedState) deleteLater();
    });
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_socket->abort();
        deleteLater();
    });
    // The head is in (or too large or malformed): it is answered now.
    m_timer.start(m_server.m_limits.headTimeoutMs);
    QMetaObject::invokeMethod(this, &TinyConnection::readHead, Qt::QueuedConnection);
}

void TinyConnection::readHead()
{
    const qint64 room = RequestHead::MaxBytes + 1 - m_received.size();
    if (room > 0) m_received += m_socket->read(room);
    const RequestHead request = RequestHead::parse(m_received);
    switch (request.state) {
    case RequestHead::Incomplete: return;
    case RequestHead::TooLarge: sendStatus(431, true); return;
    case RequestHead::Malformed: sendStatus(400, true); return;
    case RequestHead::Complete: answer(request); return;
    }
}

void TinyConnection::answer(const RequestHead &request)
{
    m_answered = true;
    const bool isHead = request.method == "HEAD";
    if (request.hasBody) {
        sendStatus(413, !isHead);
        return;
    }
    if (request.method != "GET" && !isHead) {
        sendStatus(405, true, "Allow: GET, HEAD\r\n");
        return;
    }
    const QUrl url(QString::fromLatin1(request.target), QUrl::TolerantMode);
    const RootMapper::Target target = m_server.m_root.map(url.path(QUrl::FullyEncoded).toLatin1());
    switch (target.result) {
    case RootMapper::Forbidden: sendStatus(403, !isHead); return;
    case RootMapper::NotFound: sendStatus(404, !isHead); return;
    case RootMapper::Redirect:
        sendStatus(301, !isHead, "Location: " + target.location + "\r\n");
        return;
    case RootMapper::Found: break;
    }
    auto *file = new QFile;
    if (!file->open(target.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(target.fd);
        delete file;
        sendStatus(403, !isHead);
        return;
    }
    m_socket->write(head(200, MimeTypes::forFile(target.file), file->size()) + "\r\n");
    if (isHead) {
        delete file;
        finish();
        return;
    }
    // A reader that takes nothing for a while loses the connection; each block sent restarts
    // the wait.
    m_timer.start(m_server.m_limits.stallTimeoutMs);
    connect(m_socket, &QTcpSocket::bytesWritten, &m_timer,
            [this] { m_timer.start(m_server.m_limits.stallTimeoutMs); });
    auto *sender = new FileSender(file, m_socket);
    connect(sender, &QObject::destroyed, this, [this] {
        if (isOpen()) finish();
    });
}

void TinyConnection::sendStatus(int code, bool withBody, const QByteArray &extraHeaders)
{
    m_answered = true;
    const QByteArray body = QByteArray::number(code) + ' ' + reason(code) + '\n';
    QByteArray answer = head(code, "text/plain; charset=utf-8", body.size()) + extraHeaders
                        + "\r\n";
    if (withBody) answer += body;
    m_socket->write(answer);
    finish();
}

void TinyConnection::finish()
{
    if (m_finishing) return;
    m_finishing = true;
    m_timer.start(kLingerMs);
    auto shutDown = [this] {
        if (m_socket->bytesToWrite() > 0) return;
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
        drain();
    };
    connect(m_socket, &QTcpSocket::bytesWritten, this, shutDown);
    shutDown();
}

void TinyConnection::drain()
{
    // Read and forget; a client that keeps sending after its answer is cut off.
    char buffer[16 * 1024];
    qint64 n;
    while ((n = m_socket->read(buffer, sizeof buffer)) > 0) m_drained += n;
    if (m_drained > kDrainBytes) {
        m_socket->abort();
        deleteLater();
    }
}

TinyServer::TinyServer(const RootMapper &root, const Limits &limits, QObject *parent)
    : QObject(parent), m_root(root), m_limits(limits)
{
    m_clock.start();
    m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    if (m_epoll >= 0) {
        m_epollNotifier = new QSocketNotifier(m_epoll, QSocketNotifier::Read, this);
        connect(m_epollNotifier, &QSocketNotifier::activated, this, &TinyServer::readWaiting);
    }
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &TinyServer::expireWaiting);
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { setAccepting(m_open < m_limits.maxConnections); });
}

TinyServer::~TinyServer()
{
    // Connections first: each tells the server it ended.
    qDeleteAll(findChildren<TinyConnection *>(Qt::FindDirectChildrenOnly));
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it)
        ::close(it.key());
    if (m_epoll >= 0)
        ::close(m_epoll);
}

bool TinyServer::listen(const QHostAddress &address, quint16 port, QString *error)
{
    auto *server = new QTcpServer(this);
    // Clients that arrive in a burst wait in the kernel's queue instead of being dropped.
    server->setListenBacklogSize(1024);
    if (!server->listen(address, port)) {
        if (error) *error = server->errorString();
        delete server;
        return false;
    }
    // Accepting is ours: Qt's own accepts would loop on a full descriptor table.
    server->pauseAccepting();
    Listener listener{server, new QSocketNotifier(server->socketDescriptor(),
                                                  QSocketNotifier::Read, server)};
    listener.notifier->setEnabled(m_accepting);
    connect(listener.notifier, &QSocketNotifier::activated, this,
            [this, listener] { acceptFrom(listener); });
    m_listeners.append(listener);
    return true;
}

quint16 TinyServer::port() const
{
    return m_listeners.isEmpty() ? 0 : m_listeners.first().server->serverPort();
}

void TinyServer::acceptFrom(const Listener &listener)
{
    const int fd = int(listener.server->socketDescriptor());
    for (int i = 0; i < kAcceptBatch; ++i) {
        if (m_open >= m_limits.maxConnections) {
            setAccepting(false);
            return;
        }
        const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // No descriptor left: wait for a connection to end, or a moment.
                setAccepting(false);
                m_retry.start();
            }
            return;
        }
        ++m_open;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.fd = client;
        if (m_epoll < 0 || ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, client, &event) != 0) {
            new TinyConnection(*this, client, QByteArray());   // the slower way still works
            continue;
        }
        // Clients that came together would otherwise be cut together and come back
        // together, queueing every real request behind a burst of reconnections: the wait
        // for a head ends somewhere in its last fifth.
        const int limit = m_limits.headTimeoutMs;
        const qint64 deadline = m_clock.elapsed() + limit
                                - qint64(QRandomGenerator::global()->bounded(limit / 5 + 1));
        m_waiting.insert(client, Waiting{QByteArray(), deadline});
        m_deadlines.emplace(deadline, client);
        if (m_deadlines.size() == 1 || m_deadlines.begin()->second == client)
            armExpiry();
    }
}

void TinyServer::readWaiting()
{
    epoll_event events[256];
    const int n = ::epoll_wait(m_epoll, events, 256, 0);
    for (int i = 0; i < n; ++i) {
        const int fd = events[i].data.fd;
        auto it = m_waiting.find(fd);
        if (it == m_waiting.end())
            continue;
        QByteArray &received = it->received;
        const qsizetype room = RequestHead::MaxBytes + 1 - received.size();
        char buffer[RequestHead::MaxBytes + 1];
        const ssize_t got = room > 0 ? ::recv(fd, buffer, size_t(room), 0) : 0;
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0) {
            closeWaiting(fd);       // the client left, or sent more than a head may hold
            continue;
        }
        received.append(buffer, got);
        if (RequestHead::parse(received).state == RequestHead::Incomplete)
            continue;
        // A whole head (or one to refuse): the connection gets its socket and is answered.
        const QByteArray head = std::move(received);
        ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
        forgetWaiting(it);
        new TinyConnection(*this, fd, head);
    }
}

void TinyServer::forgetWaiting(QHash<int, Waiting>::iterator it)
{
    const int fd = it.key();
    const auto range = m_deadlines.equal_range(it->deadline);
    for (auto d = range.first; d != range.second; ++d) {
        if (d->second == fd) {
            m_deadlines.erase(d);
            break;
        }
    }
    m_waiting.erase(it);
}

void TinyServer::closeWaiting(int fd)
{
    const auto it = m_waiting.find(fd);
    if (it == m_waiting.end())
        return;
    forgetWaiting(it);
    ::close(fd);            // leaves the epoll set with its last descriptor
    connectionEnded();
}

void TinyServer::expireWaiting()
{
    const qint64 now = m_clock.elapsed();
    while (!m_deadlines.empty() && m_deadlines.begin()->first <= now)
        closeWaiting(m_deadlines.begin()->second);
    armExpiry();
}

void TinyServer::armExpiry()
{
    if (m_deadlines.empty()) {
        m_expiry.stop();
        return;
    }
    m_expiry.start(int(qMax<qint64>(0, m_deadlines.begin()->first - m_clock.elapsed())));
}

void TinyServer::setAccepting(bool on)
{
    if (m_accepting == on) return;
    m_accepting = on;
    for (const Listener &listener : std::as_const(m_listeners))
        listener.notifier->setEnabled(on);
}

void TinyServer::connectionEnded()
{
    --m_open;
    if (!m_accepting && !m_retry.isActive() && m_open < m_limits.maxConnections)
        setAccepting(true);
}
