// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers of the settings (base/SystemColor.h) as QColor.
#include "editor_config/ColorNumber.h"

#include "base/SystemColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace ColorNumber {

namespace {
// Maps each SystemColor role to the QPalette role of the same meaning. A value outside the listed
// cases falls through to Button.
QPalette::ColorRole paletteRole(SystemColor::Role role)
{
    using R = SystemColor::Role;
    switch (role) {
    case R::Button: return QPalette::Button;
    case R::ButtonText: return QPalette::ButtonText;
    case R::Base: return QPalette::Base;
    case R::Text: return QPalette::Text;
    case R::Highlight: return QPalette::Highlight;
    case R::HighlightedText: return QPalette::HighlightedText;
    case R::ToolTipBase: return QPalette::ToolTipBase;
    case R::ToolTipText: return QPalette::ToolTipText;
    }
    return QPalette::Button;
}
} // namespace

QColor toColor(qint32 number) { return toColor(number, QGuiApplication::palette()); }

QColor toColor(qint32 number, const QPalette &palette)
{
    // Numbers that name a system role take their colour from the given palette, so they follow the
    // theme. Any other number is split into red, green and blue.
    if (const auto role = SystemColor::roleOf(number)) return palette.color(paletteRole(*role));
    const SystemColor::Rgb c = SystemColor::rgbOf(number);
    return QColor(c.red, c.green, c.blue);
}

qint32 fromColor(const QColor &color)
{
    // Alpha is dropped; only the three channels go into the number.
    return SystemColor::numberOf({color.red(), color.green(), color.blue()});
}

} // namespace ColorNumber
