// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling settings: dictionary, comments, as-you-type and the modes that are checked.
#include "spell/SpellSettings.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"

namespace spell {

Settings readSettings(const QString &iniFile)
{
    Settings s;
    // A blank or whitespace-only language keeps the Options default instead of storing an empty
    // dictionary name.
    const QString language = Setting::text(iniFile, Key::SpellingLanguage).trimmed();
    if (!language.isEmpty()) s.options.dictionary = language;
    s.options.comments = Setting::flag(iniFile, Key::SpellingComments);
    s.asYouType = Setting::flag(iniFile, Key::SpellingAsYouType);
    // Each mode is trimmed and empty entries are dropped: " HTML, ,Text" gives ["HTML", "Text"].
    for (const QString &mode : Setting::text(iniFile, Key::SpellingModes).split(QLatin1Char(',')))
        if (!mode.trimmed().isEmpty()) s.modes.append(mode.trimmed());
    return s;
}

bool writeSettings(const QString &iniFile, const Settings &settings)
{
    SettingsGroup group(iniFile);
    group.set(Key::SpellingLanguage, settings.options.dictionary);
    group.setFlag(Key::SpellingComments, settings.options.comments);
    group.setFlag(Key::SpellingAsYouType, settings.asYouType);
    // The modes are joined with bare commas, which the split in readSettings reads back as the
    // same list.
    group.set(Key::SpellingModes, settings.modes.join(QLatin1Char(',')));
    return group.commit();
}

TextKind kindFor(const QString &kind, const QStringList &modes)
{
    // Matching is case-insensitive: "css" with modes ["CSS"] gives CssComments. An empty kind, or
    // a kind missing from modes, gives None even when it is one of the three known kinds.
    if (kind.isEmpty() || !modes.contains(kind, Qt::CaseInsensitive)) return TextKind::None;
    if (kind.compare(QLatin1String("HTML"), Qt::CaseInsensitive) == 0) return TextKind::Html;
    if (kind.compare(QLatin1String("CSS"), Qt::CaseInsensitive) == 0)
        return TextKind::CssComments;
    if (kind.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) return TextKind::Text;
    return TextKind::None;
}

} // namespace spell
