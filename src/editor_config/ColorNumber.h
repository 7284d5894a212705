// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers of the settings (base/SystemColor.h) as QColor.
#pragma once

#include <QColor>

class QPalette;

namespace ColorNumber {

// A system colour number becomes the matching colour of palette (the application's when
// none is given).
QColor toColor(qint32 number);
QColor toColor(qint32 number, const QPalette &palette);
qint32 fromColor(const QColor &color);

} // namespace ColorNumber
