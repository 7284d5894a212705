// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests.
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace TestEnv {

// Empty when the variable is not set.
QString programDir() { return qEnvironmentVariable("PM_PROGRAM_DIR"); }

QString fixture(const QString &name)
{
    // The name is appended as given, with no separator or existence check.
    return qEnvironmentVariable("PM_SOURCE_DIR") + QStringLiteral("/tests/fixtures/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, just as an empty file does.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first. If the file won't open, nothing is written and no error is
    // reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// Both an effective user id of 0 and /bin/mount are required.
bool canMount() { return geteuid() == 0 && QFile::exists(QStringLiteral("/bin/mount")); }

} // namespace TestEnv
