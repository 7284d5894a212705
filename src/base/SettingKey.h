// SPDX-License-Identifier: GPL-3.0-or-later
// One key of the settings file: where it lives, what it holds and its default.
#pragma once

#include <QString>

// How a key's text is read and written.
enum class SettingType {
    Check,   // truth value written "1"/"0" (check boxes)
    Switch,  // truth value written "-1"/"0" (menu checks, flags)
    Int,     // whole number
    Color,   // colour number (SystemColor)
    Path,    // a file or folder; a relative default is taken in the program folder
    Text,
};

// What a numbered or named key puts in for "%1": Recent/%1 takes 0, 1, …; ToolBar/%1 a name.
struct SettingArg {
    QString text;
    SettingArg() = default;
    SettingArg(int n) : text(QString::number(n)) {}
    SettingArg(const QString &name) : text(name) {}
    SettingArg(const char *name) : text(QString::fromUtf8(name)) {}
};

struct SettingKey {
    const char *section;
    const char *name;      // "%1" in a name stands for a number or name: "Name_%1", "%1"
    const char *def;       // the text read when the file has no such key
    SettingType type;

    QString sectionName() const { return QLatin1String(section); }
    // The key's name; for a numbered or named key, with arg put in for "%1".
    QString keyName(const SettingArg &arg = {}) const
    {
        const QString s = QLatin1String(name);
        return s.contains(QLatin1String("%1")) ? s.arg(arg.text) : s;
    }
    QString defaultText() const { return QString::fromUtf8(def); }
    bool isTruth() const { return type == SettingType::Check || type == SettingType::Switch; }
    // The same key read with another default: a few readers have their own (see SettingKeys.h).
    constexpr SettingKey withDefault(const char *other) const
    {
        return {section, name, other, type};
    }
};
