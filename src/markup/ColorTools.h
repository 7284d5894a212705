// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of the Color toolbar: slider tips, the palette file and the fixed texts.
#pragma once

#include "markup/mColor.h"

#include <QString>

namespace ColorTools {

// The tip that follows a dragged slider (0 red, 1 green, 2 blue).
struct SliderTip {
    QString text;        // "Red: 200"
    mMain::RGB textColor;
    mMain::RGB backColor;
};
SliderTip SliderTipFor(int slider, int value);

// The colour text of the three slider values (SetColor).
QString ColorTextOf(int red, int green, int blue);

// The palette picture: Allg/ColorPal, default <program folder>config/pal.bmp; "" when the
// setting is empty or the file does not exist (the palette is then hidden).
QString PaletteFile(const QString &iniFile, const QString &programDir);
void WritePaletteFile(const QString &iniFile, const QString &path);

// Texts and numbers of the toolbar.
inline const QString kInitialColorText = QStringLiteral("#000000");
inline const QString kSwatchTip = QStringLiteral("Click to insert color");
inline const QString kChoosePalTip = QStringLiteral("Choose Colorpalette");
inline const QString kColPickTip = QStringLiteral("Colorpicker");
inline const QString kScreenTip = QStringLiteral("From Screen");
inline const QString kChoosePalTitle = QStringLiteral("Choose Palette");
inline const QString kChoosePalFilter =
    QStringLiteral("Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*");
inline const QString kChoosePalDefaultExt = QStringLiteral("bmp");
inline const QString kNotSupported =
    QStringLiteral("This File is not supported.\r\n*.png Pictures are not supported.");
constexpr int kPickIntervalMs = 50;
constexpr int kSliderLargeStep = 10;

} // namespace ColorTools
