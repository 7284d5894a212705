// SPDX-License-Identifier: GPL-3.0-or-later
// A small HTTP server on 127.0.0.1 (port 0) that answers the cases a download must handle.
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Paths: /utf8 (UTF-8 page, charset in the header), /1252 (Windows-1252 page, charset in a
// meta tag), /plain1252 (1252 bytes, nothing declared), /loop (301 to itself), /missing (404),
// /trickle (a byte every 20 ms, never ends), /silent (headers, then nothing), /endless (an
// unending body as fast as the socket takes it).
class LocalPageServer : public QTcpServer {
public:
    // The non-ASCII text is given as UTF-8 bytes; the /utf8 response declares its charset only in
    // the header.
    static QByteArray utf8Page()
    {
        return "<html><head><title>Gr\xc3\xbc\xc3\x9f" "e</title></head>"
               "<body>\xe2\x82\xac 5</body></html>";
    }
    // The charset is declared only in the meta tag; the /1252 response's header has none.
    static QByteArray windowsPage()
    {
        return "<html><head><meta http-equiv=\"Content-Type\" "
               "content=\"text/html; charset=windows-1252\"><title>Caf\xe9</title></head>"
               "<body>\x80 5 \x93quoted\x94</body></html>";
    }

    LocalPageServer()
    {
        // Port 0 lets the system choose a free port, which url() reads back.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Each socket deletes itself on disconnect and handles its own incoming data.
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [this, s] { onRequest(s); });
            }
        });
    }

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path));
    }
    // lastRequest holds the raw header block of the latest full request, and requests counts such
    // blocks, so tests can see repeated or redirected requests.
    QByteArray lastRequest;
    int requests = 0;

private:
    // Data is buffered per socket until a blank line ends the headers; the request body is never
    // read. The path is the second space-separated field, so "GET /utf8 HTTP/1.1" gives "/utf8".
    void onRequest(QTcpSocket *s)
    {
        QByteArray &buffer = m_buffers[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        const QByteArray request = buffer;
        buffer.clear();
        lastRequest = request;
        ++requests;
        const QByteArray path = request.split(' ').value(1);
        if (path == "/utf8") {
            answer(s, "200 OK", "Content-Type: text/html; charset=UTF-8\r\n", utf8Page());
        } else if (path == "/1252") {
            answer(s, "200 OK", "Content-Type: text/html\r\n", windowsPage());
        } else if (path == "/plain1252") {
            answer(s, "200 OK", "Content-Type: text/html\r\n", "<p>na\xefve</p>");
        } else if (path == "/loop") {
            answer(s, "301 Moved Permanently", "Location: /loop\r\n", "moved");
        } else if (path == "/trickle" || path == "/silent") {
            // The header promises 100000000 bytes that never arrive, so the client has to give up
            // on its own timeout or limit. The timer is a child of the socket and goes away with
            // it.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000000"
                     "\r\nConnection: close\r\n\r\n");
            if (path == "/trickle") {
                auto *timer = new QTimer(s);
                connect(timer, &QTimer::timeout, s, [s] { s->write("x"); });
                timer->start(20);
            }
        } else if (path == "/endless") {
            // Without a Content-Length, the body ends only when the connection closes.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
            const QByteArray block(64 * 1024, 'y');
            // Another 64 KiB block is added whenever fewer than 256 KiB are still waiting, so the
            // socket stays busy while the server's memory stays bounded.
            connect(s, &QTcpSocket::bytesWritten, s, [s, block] {
                if (s->bytesToWrite() < 256 * 1024) s->write(block);
            });
            s->write(block);
        } else {
            answer(s, "404 Not Found", "Content-Type: text/html\r\n", "<h1>Not here</h1>");
        }
    }
    static void answer(QTcpSocket *s, const char *status, const char *headers,
                       const QByteArray &body)
    {
        // Content-Length is taken from the body, and disconnectFromHost closes the connection once
        // the queued bytes have been written.
        s->write(QByteArray("HTTP/1.1 ") + status + "\r\n" + headers + "Content-Length: "
                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    // Holds each socket's request bytes until its headers are complete.
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
