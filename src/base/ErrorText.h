// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of messages that report a failed file or program step with its error.
#pragma once

#include <QString>

#include <optional>

namespace ErrorText {

// headline, a line break, then "    Errornumber: n" (when a number is given) and
// "    Errordescription: description", the lines joined by CR LF.
QString message(const QString &headline, const QString &description,
                std::optional<int> number = std::nullopt);

// "what 'path' because of..." followed by an empty line, the headline of message() for a
// file that could not be opened, created or written ("Can't create file").
QString fileHeadline(const QString &what, const QString &path);

} // namespace ErrorText
