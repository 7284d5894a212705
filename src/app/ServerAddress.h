// SPDX-License-Identifier: GPL-3.0-or-later
// The default of Server/Address, shared by the options dialog and the preview.
#pragma once

#include <QString>

namespace ServerAddress {

// Server/Address when the settings file has none: the loopback address that the local web
// server binds, with the trailing slash.
inline QString defaultAddress()
{
    return QStringLiteral("http://127.0.0.1/");
}

} // namespace ServerAddress
