// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers as the settings keep them: 0x00BBGGRR, or 0x800000nn for system colour nn.
#pragma once

#include <QString>

#include <optional>

namespace SystemColor {

// The palette entries that system colours stand for.
enum class Role { Button, ButtonText, Base, Text, Highlight, HighlightedText, ToolTipBase,
                  ToolTipText };

// The palette entry of a system colour number; nullopt for a plain colour (high bit clear).
// Indexes without an entry of their own take the button face, like index 15.
std::optional<Role> roleOf(qint32 number);

struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb &) const = default;
};
// The red, green and blue of a plain colour number.
Rgb rgbOf(qint32 number);
qint32 numberOf(const Rgb &rgb);

// A colour number from its text: decimal, or "&H…" hexadecimal with an optional trailing
// "&"; numbers up to 0xFFFFFFFF are taken as 32-bit patterns. nullopt when the text is no
// number or out of range.
std::optional<qint32> parse(const QString &text);

} // namespace SystemColor
