// SPDX-License-Identifier: GPL-3.0-or-later
// The speller every window of the program shares, and the notes said once per run.
#pragma once

#include <QString>

#include <memory>

class AppPaths;
class QWidget;

namespace spell {

class Speller;

// One speller per profile folder; its personal word lists live in the profile's "spelling/".
std::shared_ptr<Speller> sharedSpeller(const AppPaths &paths);

// Shows that a language has no dictionary in the status bar of the main window that holds
// widget, once per run and language.
void noteMissingDictionary(QWidget *widget, const QString &language);

} // namespace spell
