// SPDX-License-Identifier: GPL-3.0-or-later
// tiny's HTTP server: static files of one folder, GET and HEAD, nothing is cached.
#include "TinyServer.h"

#include "FileSender.h"
#include "MimeTypes.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QTcpSocket>
#include <QUrl>
#include <QVariant>

namespace {
QByteArray reason(int code)
{
    switch (code) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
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

TinyServer::TinyServer(const RootMapper &root, QObject *parent)
    : QAbstractHttpServer(parent), m_root(root)
{
}

void TinyServer::sendStatus(QTcpSocket *socket, int code, bool withBody,
                            const QByteArray &extraHeaders)
{
    const QByteArray body = QByteArray::number(code) + ' ' + reason(code) + '\n';
    QByteArray answer = head(code, "text/plain; charset=utf-8", body.size()) + extraHeaders
                        + "\r\n";
    if (withBody) answer += body;
    socket->write(answer);
    socket->disconnectFromHost();
}

bool TinyServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // One answer per connection: a request sent behind the first (pipelined) would land in
    // the middle of the body still being sent, so it is not answered.
    if (socket->property("tinyAnswered").toBool()) return true;
    socket->setProperty("tinyAnswered", true);
    const auto method = request.method();
    const bool isHead = method == QHttpServerRequest::Method::Head;
    if (method != QHttpServerRequest::Method::Get && !isHead) {
        sendStatus(socket, 405, true, "Allow: GET, HEAD\r\n");
        return true;
    }
    const QByteArray rawPath = request.url().path(QUrl::FullyEncoded).toLatin1();
    const RootMapper::Target target = m_root.map(rawPath);
    switch (target.result) {
    case RootMapper::Forbidden: sendStatus(socket, 403, !isHead); return true;
    case RootMapper::NotFound: sendStatus(socket, 404, !isHead); return true;
    case RootMapper::Redirect:
        sendStatus(socket, 301, !isHead, "Location: " + target.location + "\r\n");
        return true;
    case RootMapper::Found: break;
    }
    auto *file = new QFile(target.file);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        sendStatus(socket, 403, !isHead);
        return true;
    }
    socket->write(head(200, MimeTypes::forFile(target.file), file->size()) + "\r\n");
    if (isHead) {
        delete file;
        socket->disconnectFromHost();
        return true;
    }
    new FileSender(file, socket);
    return true;
}

void TinyServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (socket->property("tinyAnswered").toBool()) return;
    socket->setProperty("tinyAnswered", true);
    sendStatus(socket, 404, request.method() != QHttpServerRequest::Method::Head);
}
