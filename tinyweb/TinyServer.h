// SPDX-License-Identifier: GPL-3.0-or-later
// tiny's HTTP server: static files of one folder, GET and HEAD, nothing is cached.
#pragma once

#include "RootMapper.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

#include <map>

class QSocketNotifier;
class QTcpServer;
class TinyConnection;

// A server that no client can starve: a request head is at most RequestHead::MaxBytes and must
// arrive within headTimeoutMs, bodies are refused unread, an answer whose reader takes nothing
// for stallTimeoutMs ends, and at most maxConnections are open at once. While at that cap, or
// when the process has no descriptor left, it stops accepting (the waiting clients stay in the
// kernel's queue) and starts again when a connection ends or a moment later, never spinning.
// A connection waiting for its request head costs no more than its descriptor: all of them
// share one epoll set and one timer, so thousands of silent clients do not slow the event
// loop that serves the others; a connection gets its socket object once its head is in.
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
    // A connection whose request head has not come in whole yet.
    struct Waiting {
        QByteArray received;
        qint64 deadline = 0;    // on m_clock
    };
    void acceptFrom(const Listener &listener);
    void setAccepting(bool on);
    void connectionEnded();
    void readWaiting();
    // Drops a waiting connection's entry and its deadline; the descriptor stays open.
    void forgetWaiting(QHash<int, Waiting>::iterator it);
    void closeWaiting(int fd);
    void expireWaiting();
    void armExpiry();

    RootMapper m_root;
    Limits m_limits;
    QList<Listener> m_listeners;
    int m_open = 0;
    bool m_accepting = true;
    QTimer m_retry;   // after running out of descriptors
    int m_epoll = -1;                       // the waiting connections
    QSocketNotifier *m_epollNotifier = nullptr;
    QHash<int, Waiting> m_waiting;          // by descriptor
    std::multimap<qint64, int> m_deadlines; // deadline -> descriptor
    QTimer m_expiry;                        // the earliest deadline
    QElapsedTimer m_clock;
};
