// SPDX-License-Identifier: GPL-3.0-or-later
// Readable QString values in test failure messages.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
