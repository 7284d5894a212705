// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the head of one HTTP request (request line and header fields) as it arrives.
#include "RequestHead.h"

#include <QList>

RequestHead RequestHead::parse(const QByteArray &received)
{
    RequestHead head;
    // Clients may end lines with a bare LF; the head ends at the first empty line either way.
    qsizetype end = received.indexOf("\r\n\r\n");
    qsizetype endLength = 4;
    const qsizetype lfEnd = received.indexOf("\n\n");
    if (lfEnd >= 0 && (end < 0 || lfEnd < end)) {
        end = lfEnd;
        endLength = 2;
    }
    if (end < 0) {
        if (received.size() > MaxBytes) head.state = TooLarge;
        return head;
    }
    if (end + endLength > MaxBytes) {
        head.state = TooLarge;
        return head;
    }
    QList<QByteArray> lines = received.left(end).split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r')) line.chop(1);
    // Empty lines before the request line are allowed (RFC 9112, 2.2).
    while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
    head.state = Malformed;
    if (lines.isEmpty()) return head;
    const QList<QByteArray> request = lines.first().split(' ');
    if (request.size() != 3 || request.at(0).isEmpty() || request.at(1).isEmpty()
        || !request.at(2).startsWith("HTTP/"))
        return head;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) return head;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding") {
            head.hasBody = true;
        } else if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            if (!ok || length < 0) return head;
            if (length > 0) head.hasBody = true;
        }
    }
    head.method = request.at(0);
    head.target = request.at(1);
    head.state = Complete;
    return head;
}
