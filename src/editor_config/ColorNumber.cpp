// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers of the settings (0x00BBGGRR, or 0x800000nn for a system colour) and QColor.
#include "editor_config/ColorNumber.h"

#include <QGuiApplication>
#include <QPalette>

namespace ColorNumber {

QColor toColor(qint32 number)
{
    const quint32 n = quint32(number);
    if (n & 0x80000000u) {
        // The classic system colour indexes, as far as a palette has them.
        const QPalette pal = QGuiApplication::palette();
        switch (n & 0xFF) {
        case 5: return pal.color(QPalette::Base);             // window
        case 8: return pal.color(QPalette::Text);             // window text
        case 13: return pal.color(QPalette::Highlight);
        case 14: return pal.color(QPalette::HighlightedText);
        case 18: return pal.color(QPalette::ButtonText);
        case 24: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Button);          // 15: button face and the rest
        }
    }
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

qint32 fromColor(const QColor &color)
{
    return qint32(quint32(color.red()) | quint32(color.green()) << 8
                  | quint32(color.blue()) << 16);
}

} // namespace ColorNumber
