// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers of the settings (0x00BBGGRR, or 0x800000nn for a system colour) and QColor.
#pragma once

#include <QColor>

namespace ColorNumber {

// A system colour number becomes the matching colour of the application palette.
QColor toColor(qint32 number);
qint32 fromColor(const QColor &color);

} // namespace ColorNumber
