// SPDX-License-Identifier: GPL-3.0-or-later
// Sends a file's bytes to a socket a block at a time, as the socket drains.
#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>

class QTcpSocket;

// At most two blocks are ever held (one in the socket's buffer, one being read), so a file
// of any size is served in constant memory. The sender deletes itself when the file is sent
// or the socket goes away; the connection decides how to close.
class FileSender : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 BlockSize = 512 * 1024;

    // Takes the open file; socket already holds the response head.
    FileSender(QFile *file, QTcpSocket *socket);

private:
    void pump();
    void finish();

    QFile *m_file;
    QPointer<QTcpSocket> m_socket;
    qint64 m_left;
};
