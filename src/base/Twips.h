// SPDX-License-Identifier: GPL-3.0-or-later
// Twips (1440 per inch), the unit of stored window places and sizes, and screen pixels.
#pragma once

namespace Twips {

// Without a usable resolution a pixel counts as 15 twips (96 dots per inch).
constexpr double FallbackPerPixel = 15.0;

// Twips per pixel at dpi dots per inch.
double perPixel(double dpi);

// Both round to the nearest whole number, halves away from zero.
int toPixels(double twips, double dpi);
int fromPixels(double pixels, double dpi);

} // namespace Twips
