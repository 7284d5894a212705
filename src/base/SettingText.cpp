// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between settings-file text and values, with the classic text-to-value rules.
#include "base/SettingText.h"

#include <cmath>
#include <limits>

namespace SettingText {

std::optional<double> toNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The "&" form needs at least one digit after the kind letter, so a bare "&H" falls through to
    // the decimal parse and is rejected there.
    if (t.size() > 2 && t[0] == QLatin1Char('&')) {
        const QChar kind = t[1].toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base == 0) return std::nullopt;
        bool ok = false;
        const qulonglong v = t.mid(2).toULongLong(&ok, base);
        // Anything wider than 32 bits is rejected. For example, "&HFFFFFFFF" gives 4294967295,
        // which the cast below turns into -1.
        if (!ok || v > 0xFFFFFFFFull) return std::nullopt;
        // Hexadecimal literals are 32-bit values: the top bit makes them negative.
        return double(qint32(quint32(v)));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Infinities and NaN are refused, so callers only ever see finite values.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> toTruth(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    // For example, "-1" gives true, while "0" and "0.0" give false.
    const auto n = toNumber(t);
    if (!n) return std::nullopt;
    return *n != 0.0;
}

std::optional<qint32> toWhole(const QString &text)
{
    const auto n = toNumber(text);
    if (!n) return std::nullopt;
    // For example, "2.5" rounds to 2 and "3.5" rounds to 4.
    const double r = std::nearbyint(*n);   // the default rounding mode rounds half to even
    // The range is checked before the cast, because converting an out-of-range double to an
    // integer is undefined behaviour.
    if (r < double(std::numeric_limits<qint32>::min())
        || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

std::optional<float> toSingle(const QString &text)
{
    const auto n = toNumber(text);
    // Larger magnitudes would become infinity as floats. Smaller ones are kept but lose precision.
    if (!n || std::fabs(*n) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(*n);
}

QString fromSingle(float value)
{
    // Seven significant digits with 'g' drop trailing zeros, so 10.0f gives "10" and 10.5f gives
    // "10.5".
    return QString::number(double(value), 'g', 7);
}

} // namespace SettingText
