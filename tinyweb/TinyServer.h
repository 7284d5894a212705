// SPDX-License-Identifier: GPL-3.0-or-later
// tiny's HTTP server: static files of one folder, GET and HEAD, nothing is cached.
#pragma once

#include "RootMapper.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

class QSocketNotifier;
class QTcpServer;
class TinyConnection;

// A server that no client can starve: a request head is at most RequestHead::MaxBytes and must
// arrive within headTimeoutMs, bodies are refused unread, an answer whose reader takes nothing
// for stallTimeoutMs ends, and at most maxConnections are open at once. While at that cap, or
// when the process has no descriptor left, it stops accepting (the waiting clients stay in the
// kernel's queue) and starts again when a connection ends or a moment later, never spinning.
class TinyServer : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int maxConnections = 1024;
        int headTimeoutMs = 5000;
        int stallTimeoutMs = 30000;
    };

    TinyServer(const RootMapper &root, const Limits &limits, QObject *parent = nullptr);
    ~TinyServer() override;

    // Listens on address:port (port 0 picks one); false with error set.
    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const;

private:
    friend class TinyConnection;
    struct Listener {
        QTcpServer *server = nullptr;
        QSocketNotifier *notifier = nullptr;
    };
    void acceptFrom(const Listener &listener);
    void setAccepting(bool on);
    void connectionEnded();

    RootMapper m_root;
    Limits m_limits;
    QList<Listener> m_listeners;
    int m_open = 0;
    bool m_accepting = true;
    QTimer m_retry;   // after running out of descriptors
};
