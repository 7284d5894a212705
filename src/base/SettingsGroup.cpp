// SPDX-License-Identifier: GPL-3.0-or-later
// A group of settings written together: one read and one atomic write of the file.
#include "base/SettingsGroup.h"

#include "base/Setting.h"

void SettingsGroup::set(const SettingKey &key, const QString &value, const SettingArg &n)
{
    m_entries.append({key.sectionName(), key.keyName(n), value});
}

void SettingsGroup::setFlag(const SettingKey &key, bool on, const SettingArg &n)
{
    set(key, Setting::stored(key, on), n);
}

void SettingsGroup::setNumber(const SettingKey &key, qint64 number, const SettingArg &n)
{
    set(key, Setting::stored(key, number), n);
}

void SettingsGroup::setRaw(const QString &section, const QString &key, const QString &value)
{
    m_entries.append({section, key, value});
}

bool SettingsGroup::commit()
{
    if (m_entries.isEmpty()) return true;
    const bool ok = mINI::WriteINIGroup(m_file, m_entries) != 0;
    m_entries.clear();
    return ok;
}
