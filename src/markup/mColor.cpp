// SPDX-License-Identifier: GPL-3.0-or-later
// Colour texts ("#RRGGBB") and colour values (red + 256 * green + 65536 * blue).
#include "markup/mColor.h"

namespace mMain {

namespace {
// Callers mask the part to one byte first, so the result is always two characters; for example, 10
// gives "A", which is padded to "0A".
QString hex2(std::uint32_t part)
{
    return QString::number(part, 16).toUpper().rightJustified(2, u'0');
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// An empty part reads 0. A character that is not a hex digit turns the whole part into 0, not only
// the digits after it.
std::int32_t hexValue(const QString &digits)
{
    std::uint64_t v = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return 0;
        v = v * 16 + static_cast<std::uint64_t>(d);
        // The check runs after each digit, so the value leaves the 32-bit range by at most one hex
        // digit before it is rejected, and the 64-bit accumulator cannot overflow.
        if (v > 0xFFFFFFFFu)
            return 0;   // too long to be a colour part
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}
} // namespace

QString RGB2Hex(std::int32_t colorValue)
{
    const auto v = static_cast<std::uint32_t>(colorValue);
    // Red sits in the low byte: the value 255 gives "#FF0000", and 65536 gives "#0000FF".
    return QLatin1Char('#') + hex2(v & 0xFF) + hex2((v >> 8) & 0xFF) + hex2((v >> 16) & 0xFF);
}

RGB Hex2RGB(const QString &colorText)
{
    if (colorText.isEmpty())
        return {};
    // The first character is dropped without being checked; "#" is only the usual case.
    const QString rest = colorText.mid(1);
    return {hexValue(rest.mid(0, 2)), hexValue(rest.mid(2, 2)), hexValue(rest.mid(4))};
}

std::int32_t HexToColor(const QString &colorText)
{
    const RGB c = Hex2RGB(colorText);
    return ColorValue(c.red, c.green, c.blue);
}

// Computed unsigned, so the sum wraps instead of overflowing a signed int. For example, 255, 128,
// 0 gives 255 + 32768 = 33023.
std::int32_t ColorValue(int red, int green, int blue)
{
    const std::uint32_t v = static_cast<std::uint32_t>(red)
                            + 256u * static_cast<std::uint32_t>(green)
                            + 65536u * static_cast<std::uint32_t>(blue);
    return static_cast<std::int32_t>(v);
}

} // namespace mMain
