// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of the Color toolbar: slider tips, the palette file and the fixed texts.
#include "markup/ColorTools.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"

#include <QFileInfo>

namespace ColorTools {

SliderTip SliderTipFor(int slider, int value)
{
    // Slider 0 gives white on red, 1 gives black on green, and any other index gives white on
    // blue.
    const mMain::RGB white{255, 255, 255};
    switch (slider) {
    case 0: return {QStringLiteral("Red: %1").arg(value), white, {255, 0, 0}};
    case 1: return {QStringLiteral("Green: %1").arg(value), {0, 0, 0}, {0, 255, 0}};
    default: return {QStringLiteral("Blue: %1").arg(value), white, {0, 0, 255}};
    }
}

QString ColorTextOf(int red, int green, int blue)
{
    // Each channel is masked to 8 bits before conversion, so 256 becomes 0 and -1 becomes 255.
    return mMain::RGB2Hex(mMain::ColorValue(red & 0xFF, green & 0xFF, blue & 0xFF));
}

QString PaletteFile(const QString &iniFile, const QString &programDir)
{
    const QString path = Setting::path(iniFile, Key::AllgColorPal, programDir);
    // The result is empty both when the setting is empty and when the path is not an existing
    // regular file, such as a missing file or a folder.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

void WritePaletteFile(const QString &iniFile, const QString &path)
{
    Setting::write(iniFile, Key::AllgColorPal, path);
}

} // namespace ColorTools
