// SPDX-License-Identifier: GPL-3.0-or-later
// Typed reads and writes of the declared settings keys (SettingKeys.h).
#include "base/Setting.h"

#include "base/mINI.h"
#include "base/SettingKeys.h"
#include "base/SettingText.h"
#include "base/SystemColor.h"

namespace Key {

std::span<const SettingKey> all()
{
// Each entry of PM_SETTING_KEYS expands to its Key:: constant, so the array holds every declared
// key in declaration order and is built only once.
#define PM_SETTING_ENTRY(id, section, name, def, type) id,
    static constexpr SettingKey keys[] = {PM_SETTING_KEYS(PM_SETTING_ENTRY)};
#undef PM_SETTING_ENTRY
    return keys;
}

} // namespace Key

namespace Setting {

QString text(const QString &file, const SettingKey &key, const SettingArg &n)
{
    return mINI::GetINIString(file, key.sectionName(), key.keyName(n), key.defaultText());
}

bool flag(const QString &file, const SettingKey &key, const SettingArg &n)
{
    // A default that is no truth value, such as "", counts as false.
    const bool def = SettingText::toTruth(key.defaultText()).value_or(false);
    return SettingText::toTruth(text(file, key, n)).value_or(def);
}

std::optional<int> maybeNumber(const QString &file, const SettingKey &key, const SettingArg &n)
{
    // The file's text wins, then the default; a key like Windows/FindLeft with default "" yields
    // nullopt when the file's text is no number.
    if (const auto v = SettingText::toWhole(text(file, key, n))) return *v;
    if (const auto d = SettingText::toWhole(key.defaultText())) return *d;
    return std::nullopt;
}

int number(const QString &file, const SettingKey &key, const SettingArg &n)
{
    return maybeNumber(file, key, n).value_or(0);
}

int positive(const QString &file, const SettingKey &key, const SettingArg &n)
{
    const int v = number(file, key, n);
    // Zero and negatives fall back to the default: Settings/CboLines stored as "0" reads as 20; a
    // non-numeric default gives 0.
    return v > 0 ? v : SettingText::toWhole(key.defaultText()).value_or(0);
}

qint32 color(const QString &file, const SettingKey &key)
{
    if (const auto c = SystemColor::parse(text(file, key))) return *c;
    // Text that does not parse falls back to the parsed default, and to 0 when that fails as well.
    return SystemColor::parse(key.defaultText()).value_or(0);
}

QString defaultPath(const SettingKey &key, const QString &programDir)
{
    const QString def = key.defaultText();
    // Relative defaults are joined to programDir with exactly one slash: "/opt/pm" and
    // "config/pal.bmp" give "/opt/pm/config/pal.bmp", an empty default gives "/opt/pm/", and an
    // empty programDir leaves the default as it is.
    if (def.startsWith(QLatin1Char('/'))) return def;
    QString dir = programDir;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir + def;
}

QString path(const QString &file, const SettingKey &key, const QString &programDir)
{
    // No SettingArg is passed, so a "%1" in a Path key's name would stay unfilled.
    return mINI::GetINIString(file, key.sectionName(), key.keyName(),
                              defaultPath(key, programDir));
}

QString stored(const SettingKey &key, bool on)
{
    if (!on) return QStringLiteral("0");
    // Only Switch keys store "-1" for true; every other type stores "1", so ToolBarVisible
    // switched on writes "-1".
    return key.type == SettingType::Switch ? QStringLiteral("-1") : QStringLiteral("1");
}

QString stored(const SettingKey &, qint64 number) { return QString::number(number); }

bool write(const QString &file, const SettingKey &key, const QString &value, const SettingArg &n)
{
    // Any nonzero result from WriteINI counts as success.
    return mINI::WriteINI(file, key.sectionName(), key.keyName(n), value) != 0;
}

bool writeFlag(const QString &file, const SettingKey &key, bool on, const SettingArg &n)
{
    return write(file, key, stored(key, on), n);
}

bool writeNumber(const QString &file, const SettingKey &key, qint64 number, const SettingArg &n)
{
    return write(file, key, stored(key, number), n);
}

} // namespace Setting
