// SPDX-License-Identifier: GPL-3.0-or-later
// An icon that draws one of our pictures at the size asked for, in the current palette.
#include "widgets/ToolbarIconEngine.h"

#include "widgets/IconSketch.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

ToolbarIconEngine::ToolbarIconEngine(const QString &key, ToolbarIconTable::Draw draw)
    : m_key(key), m_draw(draw)
{
}

void ToolbarIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                              QIcon::State state)
{
    // The pixmap is drawn at the device's pixel ratio and tagged with it, so on a ratio-2 device a
    // 16 x 16 rect gets 32 x 32 pixels.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
}

QPixmap ToolbarIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap ToolbarIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode,
                                        QIcon::State /*state*/, qreal scale)
{
    // Example: 24 x 24 at scale 1.5 gives 36 x 36 pixels. An empty size gives a null pixmap.
    const QSize pixels = (QSizeF(size) * scale).toSize();
    if (pixels.isEmpty())
        return {};
    // Drawn once per size, mode and palette: a changed palette draws the icons anew.
    const QPalette palette = QApplication::palette();
    // The state is not in the key, since the picture does not depend on it.
    const QString cacheKey = QStringLiteral("pm_icon_%1_%2x%3_%4_%5")
                                 .arg(m_key)
                                 .arg(pixels.width())
                                 .arg(pixels.height())
                                 .arg(int(mode))
                                 .arg(palette.cacheKey());
    QPixmap pm;
    if (QPixmapCache::find(cacheKey, &pm))
        return pm;
    pm = QPixmap(pixels);
    pm.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so it has finished with the pixmap before the style
        // filters it and before it is cached.
        QPainter p(&pm);
        // The 16-unit grid is fitted to the shorter side and centred. Example: 36 x 24 pixels give
        // a side of 24, a shift of 6 to the right and a scale of 1.5.
        const qreal side = qMin(pixels.width(), pixels.height());
        p.translate((pixels.width() - side) / 2, (pixels.height() - side) / 2);
        p.scale(side / 16.0, side / 16.0);
        IconSketch sketch(p, palette);
        m_draw(sketch);
    }
    // Normal and Active modes show the picture as drawn. Disabled and Selected get the style's
    // generated version in the same palette.
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
        QStyleOption option;
        option.palette = palette;
        pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }
    // This is set after drawing, so the painter worked in device pixels while callers see the
    // logical size.
    pm.setDevicePixelRatio(scale);
    QPixmapCache::insert(cacheKey, pm);
    return pm;
}

QSize ToolbarIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Any size can be drawn, so the requested one is returned unchanged.
    return size;
}

QList<QSize> ToolbarIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
}

QIconEngine *ToolbarIconEngine::clone() const
{
    return new ToolbarIconEngine(m_key, m_draw);
}

QString ToolbarIconEngine::key() const
{
    return QStringLiteral("ToolbarIconEngine");
}

QString ToolbarIconEngine::iconName()
{
    return m_key;
}
