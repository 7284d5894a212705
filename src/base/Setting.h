// SPDX-License-Identifier: GPL-3.0-or-later
// Typed reads and writes of the declared settings keys (SettingKeys.h).
#pragma once

#include "base/SettingKey.h"

#include <QList>
#include <QString>

#include <optional>

namespace Setting {

// The key's text in file, or its default when the file has no such key. n fills a numbered
// key's "%1".
QString text(const QString &file, const SettingKey &key, const SettingArg &n = {});

// Truth values by SettingText::toTruth; text that is no truth value reads as the default.
bool flag(const QString &file, const SettingKey &key, const SettingArg &n = {});
// Whole numbers by SettingText::toWhole; text that is no number reads as the default, and
// nullopt only when the default is no number either (keys with an empty default).
std::optional<int> maybeNumber(const QString &file, const SettingKey &key,
                               const SettingArg &n = {});
int number(const QString &file, const SettingKey &key, const SettingArg &n = {});
// A number that must be above 0 (a size, a count); any other reads as the default.
int positive(const QString &file, const SettingKey &key, const SettingArg &n = {});
// A colour number (SystemColor::parse); unreadable text reads as the default.
qint32 color(const QString &file, const SettingKey &key);
// A path; the default taken in programDir when it is relative.
QString path(const QString &file, const SettingKey &key, const QString &programDir);
// The default of a Path key in programDir ("" is programDir itself, ending in "/").
QString defaultPath(const SettingKey &key, const QString &programDir);

// The text a value is stored as, by the key's type.
QString stored(const SettingKey &key, bool on);
QString stored(const SettingKey &key, qint64 number);

// One key written at once (a group of keys goes through SettingsGroup). Returns the write's
// success as mINI::WriteINI does.
bool write(const QString &file, const SettingKey &key, const QString &value,
           const SettingArg &n = {});
bool writeFlag(const QString &file, const SettingKey &key, bool on, const SettingArg &n = {});
bool writeNumber(const QString &file, const SettingKey &key, qint64 number,
                 const SettingArg &n = {});

} // namespace Setting
