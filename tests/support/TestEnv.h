// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests: the program folder, fixtures and file utilities.
#pragma once

#include <QByteArray>
#include <QString>

namespace TestEnv {

// The program folder of the build tree (config/, Templates/, help/ ...).
QString programDir();
// tests/fixtures/<name> in the source tree.
QString fixture(const QString &name);
QByteArray readAll(const QString &path);
void writeAll(const QString &path, const QByteArray &bytes);
// True when the process may mount file systems (needed for read-only and full-disk cases).
bool canMount();

} // namespace TestEnv
