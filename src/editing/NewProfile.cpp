// SPDX-License-Identifier: GPL-3.0-or-later
// The settings a profile starts with: today's output for a new user, the old file untouched.
#include "editing/NewProfile.h"

#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"

#include <QFileInfo>

namespace NewProfile {

bool seed(const QString &iniFile)
{
    // A settings file from an earlier version reads its missing keys at their old defaults,
    // so its pages keep looking as they did.
    if (QFileInfo::exists(iniFile))
        return false;
    SettingsGroup group(iniFile);
    group.setFlag(Key::EditorTagLCase, true);
    return group.commit();
}

} // namespace NewProfile
