// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers as the settings keep them: 0x00BBGGRR, or 0x800000nn for system colour nn.
#include "base/SystemColor.h"

#include "base/SettingText.h"

#include <cmath>

namespace SystemColor {

std::optional<Role> roleOf(qint32 number)
{
    const quint32 n = quint32(number);
    if (!(n & 0x80000000u)) return std::nullopt;
    switch (n & 0xFF) {
    case 5: return Role::Base;              // window
    case 8: return Role::Text;              // window text
    case 13: return Role::Highlight;
    case 14: return Role::HighlightedText;
    case 18: return Role::ButtonText;
    case 23: return Role::ToolTipText;      // info text
    case 24: return Role::ToolTipBase;      // info background
    default: return Role::Button;           // 15, button face, and the rest
    }
}

Rgb rgbOf(qint32 number)
{
    const quint32 n = quint32(number);
    return {int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF)};
}

qint32 numberOf(const Rgb &rgb)
{
    return qint32(quint32(rgb.red & 0xFF) | quint32(rgb.green & 0xFF) << 8
                  | quint32(rgb.blue & 0xFF) << 16);
}

std::optional<qint32> parse(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) && t.endsWith(QLatin1Char('&')))
        t.chop(1);
    const auto n = SettingText::toNumber(t);
    if (!n) return std::nullopt;
    const double r = std::nearbyint(*n);
    if (r < -2147483648.0 || r > 4294967295.0) return std::nullopt;
    return qint32(quint32(qint64(r)));
}

} // namespace SystemColor
