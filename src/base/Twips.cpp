// SPDX-License-Identifier: GPL-3.0-or-later
// Twips (1440 per inch), the unit of stored window places and sizes, and screen pixels.
#include "base/Twips.h"

#include <cmath>

namespace Twips {

double perPixel(double dpi) { return dpi > 0 ? 1440.0 / dpi : FallbackPerPixel; }

int toPixels(double twips, double dpi)
{
    return static_cast<int>(std::lround(twips / perPixel(dpi)));
}

int fromPixels(double pixels, double dpi)
{
    return static_cast<int>(std::lround(pixels * perPixel(dpi)));
}

} // namespace Twips
