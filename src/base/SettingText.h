// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between settings-file text and values, with the classic text-to-value rules.
#pragma once

#include <QString>

#include <optional>

namespace SettingText {

// A number as the classic rules read it: leading and trailing blanks allowed, decimal with an
// optional fraction and exponent, or hexadecimal "&H…" / octal "&O…" (32-bit, so "&H8000000F"
// is negative). nullopt when the text is no number.
std::optional<double> toNumber(const QString &text);

// Truth values: any non-zero number, "True" or "False" (any case). nullopt otherwise.
std::optional<bool> toTruth(const QString &text);

// A 32-bit whole number, a fraction rounded half to even. nullopt when no number or out of range.
std::optional<qint32> toWhole(const QString &text);

// A single-precision number.
std::optional<float> toSingle(const QString &text);

// Switches as the editor settings store them: "-1" on, "0" off.
inline QString fromSwitch(bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); }
// Check boxes as dialogs store them: "1" checked, "0" unchecked.
inline QString fromCheck(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// A font size as the font object gives it: "10", "10.5".
QString fromSingle(float value);

} // namespace SettingText
