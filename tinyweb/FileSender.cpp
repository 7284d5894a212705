// SPDX-License-Identifier: GPL-3.0-or-later
// Sends a file's bytes to a socket a block at a time, as the socket drains.
#include "FileSender.h"

#include <QTcpSocket>

FileSender::FileSender(QFile *file, QTcpSocket *socket)
    : QObject(socket), m_file(file), m_socket(socket), m_left(file->size())
{
    m_file->setParent(this);
    connect(socket, &QTcpSocket::bytesWritten, this, &FileSender::pump);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    pump();
}

void FileSender::pump()
{
    if (!m_socket) return;
    // Refill only when less than a block waits: the buffer never grows past two blocks.
    while (m_left > 0 && m_socket->bytesToWrite() < BlockSize) {
        const QByteArray block = m_file->read(qMin(BlockSize, m_left));
        if (block.isEmpty()) { // the file shrank or failed: the length sent can't be kept
            m_socket->abort();
            return;
        }
        m_left -= block.size();
        m_socket->write(block);
    }
    if (m_left == 0) finish();
}

void FileSender::finish()
{
    disconnect(m_socket, &QTcpSocket::bytesWritten, this, &FileSender::pump);
    m_file->close();
    deleteLater();
}
