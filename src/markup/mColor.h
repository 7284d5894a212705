// SPDX-License-Identifier: GPL-3.0-or-later
// Colour texts ("#RRGGBB") and colour values (red + 256 * green + 65536 * blue).
#pragma once

#include <QString>

#include <cstdint>

namespace mMain {

struct RGB {
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    bool operator==(const RGB &) const = default;
};

// "#" and two upper-case hex digits each for red, green and blue of the value's low bytes.
QString RGB2Hex(std::int32_t colorValue);
// Red from the two characters after the first, green from the next two, blue from the rest;
// a part that is not hexadecimal reads 0, an empty text gives 0, 0, 0.
RGB Hex2RGB(const QString &colorText);
// The colour value of a colour text (through Hex2RGB).
std::int32_t HexToColor(const QString &colorText);

// The colour value of three components.
std::int32_t ColorValue(int red, int green, int blue);

} // namespace mMain
