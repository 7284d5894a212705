// SPDX-License-Identifier: GPL-3.0-or-later
// The default of Server/Address, for code that shows or reaches the local web server.
#pragma once

#include "base/SettingKeys.h"

#include <QString>

namespace ServerAddress {

// Server/Address when the settings file has none (its default in SettingKeys.h): the
// loopback address and default port (8080) that the local web server tiny binds, with the
// trailing slash, so previews through the server reach tiny without further settings.
inline QString defaultAddress()
{
    return Key::ServerAddress.defaultText();
}

} // namespace ServerAddress
