// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling as a category of the page check: "spelling", off until a rule list switches it on.
#pragma once

class AppPaths;

namespace spell {

// Adds the "spelling" rule to the page checker and reports misspelled words under it, with the
// profile's personal word lists and spelling settings. Call once before the first check.
void registerPageCheck(const AppPaths &paths);

} // namespace spell
