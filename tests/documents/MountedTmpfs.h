// SPDX-License-Identifier: GPL-3.0-or-later
// A small tmpfs mounted on a temporary folder for the tests of failing writes.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class MountedTmpfs {
public:
    // options: mount options such as "size=64k"; empty error() when mounted.
    explicit MountedTmpfs(const QString &options)
    {
        const int rc = QProcess::execute(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
             QStringLiteral("pmtest"), m_dir.path()});
        m_mounted = rc == 0;
        if (!m_mounted) m_error = QStringLiteral("mount -t tmpfs failed (exit %1)").arg(rc);
    }
    ~MountedTmpfs()
    {
        if (m_mounted) QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }
    MountedTmpfs(const MountedTmpfs &) = delete;
    MountedTmpfs &operator=(const MountedTmpfs &) = delete;

    bool remountReadOnly()
    {
        return QProcess::execute(QStringLiteral("mount"),
            {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()}) == 0;
    }
    QString error() const { return m_error; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};
