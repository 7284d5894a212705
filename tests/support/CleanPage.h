// SPDX-License-Identifier: GPL-3.0-or-later
// A page that passes every page check around a body of the test's choosing.
#pragma once

#include <QByteArray>

namespace TestEnv {

// The body's first line is line 9 of the page.
inline QByteArray cleanPage(const QByteArray &body)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width\">\n<title>T</title>\n"
           "</head>\n<body>\n"
           + body + "\n</body>\n</html>\n";
}

} // namespace TestEnv
