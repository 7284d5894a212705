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
        int fd = -1;          // Found: the open file, which the caller closes
        QString file;         // Found: the real path of the file that was opened
        QByteArray location;  // Redirect: the path with its trailing slash
    };

    // root: the served folder; it must exist.
    explicit RootMapper(const QString &root);
    bool isValid() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }

    // rawPath: the request's path as sent, percent-encoded. Encoded slashes or backslashes,
    // NUL, "." and ".." segments are refused outright. What remains is opened first and then
    // checked: the opened file's real path (symbolic links followed by the open itself) must
    // lie inside the root, so a link or folder swapped in between cannot lead out.
    Target map(const QByteArray &rawPath) const;

private:
    bool inside(const QString &real) const;

    QString m_root; // canonical, without a trailing slash (except for "/")
};
