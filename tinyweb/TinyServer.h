// SPDX-License-Identifier: GPL-3.0-or-later
// tiny's HTTP server: static files of one folder, GET and HEAD, nothing is cached.
#pragma once

#include "RootMapper.h"

#include <QAbstractHttpServer>

class TinyServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit TinyServer(const RootMapper &root, QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    // Writes a short text answer and closes the connection after it.
    static void sendStatus(QTcpSocket *socket, int code, bool withBody,
                           const QByteArray &extraHeaders = QByteArray());

    RootMapper m_root;
};
