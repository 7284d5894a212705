// SPDX-License-Identifier: GPL-3.0-or-later
// The background picture request the wizard, the table options and the body dialog share.
#pragma once

#include <QString>

namespace BackPicture {

// Asks for a picture file with a preview, starting at current; "" when cancelled.
QString choose(const QString &current);

} // namespace BackPicture
