// SPDX-License-Identifier: GPL-3.0-or-later
// One window per user: a local socket through which a second start hands over its files.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The socket lives in the user's runtime folder (mode 0700) and carries the user's id and the
// display in its name: a start on another display (a second seat, a nested or virtual X
// server) gets a window of its own there. A socket file that is not a socket of this user is
// never connected to nor removed; a connection whose peer runs as another user is dropped on
// both ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum HandOver {
        Delivered,      // the running window took the files
        NoServer,       // nobody listens (no socket, or a stale one from a crashed run)
        NotOurs,        // the path holds something that is not this user's socket
        NoAnswer        // a window listens but did not confirm in time
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // <runtime folder>/pennimore-<uid>-<display>.socket
    static QString socketPath();
    // Sends files (absolute paths) to the window listening on path and waits up to
    // timeoutMs for its confirmation. Needs no application object.
    static HandOver handOver(const QString &path, const QStringList &files, int timeoutMs);

    // Listens on path. A stale socket of this user (nobody answers) is removed first; false
    // when another window answers there, or the path is not ours, or listening fails.
    bool listen(const QString &path);

signals:
    // Files a later start handed over, in its order.
    void filesReceived(const QStringList &files);

private:
    // The display this start shows on, fit for a file name: "offscreen", the Wayland or X
    // display (":0" gives "_0"), or "nodisplay".
    static QString displayName();
    void onNewConnection();
    void readRequest(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
};
