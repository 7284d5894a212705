// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the path of a request to a file inside the served folder, or refuses it.
#pragma once

#include <QByteArray>
#include <QString>

class RootMapper {
public:
    enum Result { Found, Redirect, Forbidden, NotFound };
    struct Target {
        Result result = NotFound;
        QString file;         // Found: the canonical path of the file to send
        QByteArray location;  // Redirect: the path with its trailing slash
    };

    // root: the served folder; it must exist.
    explicit RootMapper(const QString &root);
    bool isValid() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }

    // rawPath: the request's path as sent, percent-encoded. Encoded slashes or backslashes,
    // NUL, "." and ".." segments are refused outright; what remains is resolved on disk and
    // must still lie inside the root after every symbolic link is followed.
    Target map(const QByteArray &rawPath) const;

private:
    bool inside(const QString &canonical) const;

    QString m_root; // canonical, without a trailing slash (except for "/")
};
