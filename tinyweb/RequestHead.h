// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the head of one HTTP request (request line and header fields) as it arrives.
#pragma once

#include <QByteArray>

// tiny answers GET and HEAD of static files, one request per connection, so all it needs of a
// request is its method and path and whether a body follows (which it refuses).
struct RequestHead {
    // The largest head taken in; a longer one is answered 431 before more is read.
    static constexpr qsizetype MaxBytes = 8 * 1024;

    enum State {
        Incomplete,   // the blank line that ends the head has not arrived yet
        Complete,
        TooLarge,     // 431
        Malformed,    // 400
    };
    State state = Incomplete;
    QByteArray method;
    QByteArray target;   // as sent: the path, maybe a query
    bool hasBody = false; // a Content-Length above 0 or any Transfer-Encoding (413)

    // Looks at everything received so far.
    static RequestHead parse(const QByteArray &received);
};
