// SPDX-License-Identifier: GPL-3.0-or-later
// Small toolbar icons drawn at run time, for commands without an icon of the desktop theme.
#include "widgets/DrawnIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon DrawnIcon::make(const QString &themeName, const QString &glyphText, const QColor &colour)
{
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return glyph(glyphText, colour);
}

QIcon DrawnIcon::glyph(const QString &glyphText, const QColor &colour)
{
    QIcon icon;
    for (int size : {16, 24}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f = p.font();
        f.setBold(true);
        // Longer glyphs get a smaller type so that they fit the tile.
        const int len = static_cast<int>(glyphText.size());
        f.setPixelSize(len <= 1 ? size * 3 / 4 : len == 2 ? size * 9 / 16 : size * 7 / 16);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyphText);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}
