// SPDX-License-Identifier: GPL-3.0-or-later
// The default of Server/Address, shared by the options dialog and the preview.
#pragma once

#include <QString>

namespace ServerAddress {

// Server/Address when the settings file has none: the loopback address and default port
// (8080) that the local web server tiny binds, with the trailing slash, so previews through
// the server reach tiny without further settings.
inline QString defaultAddress()
{
    return QStringLiteral("http://127.0.0.1:8080/");
}

} // namespace ServerAddress
