// SPDX-License-Identifier: GPL-3.0-or-later
// The settings a profile starts with: today's output for a new user, the old file untouched.
#pragma once

#include <QString>

namespace NewProfile {

// When iniFile does not exist yet, writes the settings that make new pages modern (tag names
// in lower case); an existing settings file keeps every value it has, written or not.
// Returns whether it wrote the file.
bool seed(const QString &iniFile);

} // namespace NewProfile
