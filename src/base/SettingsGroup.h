// SPDX-License-Identifier: GPL-3.0-or-later
// A group of settings written together: one read and one atomic write of the file.
#pragma once

#include "base/mINI.h"
#include "base/SettingKey.h"

#include <QList>
#include <QString>

class SettingsGroup {
public:
    explicit SettingsGroup(QString file) : m_file(std::move(file)) {}

    // The values are written in the order they are set, as single writes would be.
    void set(const SettingKey &key, const QString &value, const SettingArg &n = {});
    void setFlag(const SettingKey &key, bool on, const SettingArg &n = {});
    void setNumber(const SettingKey &key, qint64 number, const SettingArg &n = {});
    // A key outside the schema: the sections of list files (numbered entries).
    void setRaw(const QString &section, const QString &key, const QString &value);

    // Writes what was set; true when every value reached the file. The group is empty after.
    bool commit();

private:
    QString m_file;
    QList<mINI::Entry> m_entries;
};
