// SPDX-License-Identifier: GPL-3.0-or-later
// Our toolbar icons: each a picture of its own, visible at 16 and 24 pixels in a light and a
// dark palette, and drawn anew when the palette changes.
#include "widgets/ToolbarIcons.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Dark window and base colours with light text, used to check that icons drawn for a dark theme
// still stand out.
QPalette dark()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    return p;
}

// Light grey window with black text, the light counterpart of dark().
QPalette light()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::ButtonText, Qt::black);
    return p;
}

// Share of the icon's pixels that stand out from the toolbar's background.
double visibleShare(const QImage &image, const QColor &background)
{
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels under half opacity count as background and are never visible.
            if (c.alpha() < 128)
                continue;
            // Lightness or hue apart from the background.
            const int dl = qAbs(c.lightness() - background.lightness());
            const int dc = qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                           + qAbs(c.blue() - background.blue());
            // A pixel counts when its lightness differs by more than 60 or its summed RGB
            // difference exceeds 200. For example, on the light window (0xef grey, lightness 239),
            // a black pixel has dl = 239 and counts, while a grey 200 pixel has dl = 39 and dc =
            // 117 and does not.
            if (dl > 60 || dc > 200)
                ++visible;
        }
    // The count is divided by every pixel, transparent ones included, so the share is a fraction
    // of the whole square.
    return double(visible) / (image.width() * image.height());
}

// The application palette is restored when the guard goes, even when an ASSERT leaves the test
// early, so later tests see the palette they started with.
struct PaletteGuard {
    QPalette saved = QApplication::palette();
    ~PaletteGuard() { QApplication::setPalette(saved); }
};

} // namespace

TEST(ToolbarIcons, EveryIconStandsOutInALightAndADarkPalette)
{
    PaletteGuard guard;
    const QStringList keys = ToolbarIcons::keys();
    ASSERT_GT(keys.size(), 60);
    for (const QPalette &palette : {light(), dark()}) {
        QApplication::setPalette(palette);
        const QColor background = palette.color(QPalette::Window);
        for (const QString &key : keys) {
            const QIcon icon = ToolbarIcons::drawn(key);
            ASSERT_FALSE(icon.isNull()) << qPrintable(key);
            // At 16 pixels, a share over 0.08 needs at least 21 of 256 pixels. At 24 pixels it
            // needs at least 47 of 576.
            for (int size : {16, 24}) {
                const QImage image = icon.pixmap(size, size).toImage();
                ASSERT_EQ(image.size(), QSize(size, size)) << qPrintable(key);
                const double share = visibleShare(image, background);
                EXPECT_GT(share, 0.08) << qPrintable(key) << " at " << size << " on "
                                       << qPrintable(background.name());
            }
        }
    }
    // An unknown key gives a null icon rather than a blank picture.
    EXPECT_TRUE(ToolbarIcons::drawn(QStringLiteral("no-such-icon")).isNull());
}

TEST(ToolbarIcons, NoTwoIconsLookAlikeAtSixteenPixels)
{
    QSet<QByteArray> seen;
    for (const QString &key : ToolbarIcons::keys()) {
        // Converting to one format makes equal pictures equal in their raw bytes. Only identical
        // pixels are caught, so near matches pass.
        const QImage image = ToolbarIcons::drawn(key).pixmap(16, 16).toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()),
                              image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bits)) << qPrintable(key);
        seen.insert(bits);
    }
}

TEST(ToolbarIcons, APaletteChangeRedrawsTheIcon)
{
    PaletteGuard guard;
    // The icon is made once, before either palette is set, so the two different pixmaps show that
    // the picture follows the palette in force when a pixmap is asked for.
    const QIcon icon = ToolbarIcons::drawn(QStringLiteral("bold"));
    QApplication::setPalette(light());
    const QImage onLight = icon.pixmap(16, 16).toImage();
    QApplication::setPalette(dark());
    const QImage onDark = icon.pixmap(16, 16).toImage();
    EXPECT_NE(onLight, onDark);
    // The letter is dark on the light palette and light on the dark one.
    EXPECT_GT(visibleShare(onDark, dark().color(QPalette::Window)), 0.08);
    // Measured against the light background, the same light letter almost vanishes, which shows
    // the colour really changed.
    EXPECT_LT(visibleShare(onDark, light().color(QPalette::Window)), 0.02);
}

TEST(ToolbarIcons, StandardCommandsUseOurPictureWhereTheThemeHasNone)
{
    // With a theme that does not exist, standard() has no theme icon and must give the drawn
    // "save" picture.
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    const QIcon icon =
        ToolbarIcons::standard(QStringLiteral("document-save"), QStringLiteral("save"));
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(16, 16).toImage(),
              ToolbarIcons::drawn(QStringLiteral("save")).pixmap(16, 16).toImage());
}
