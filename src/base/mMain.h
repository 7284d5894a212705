// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers of the start-up module shared by every subsystem.
#pragma once

#include <QString>

namespace mMain {

// Exact, case-sensitive replacement of find by replacement in text. Replaces the first hit
// only unless replaceAll; in whole-word mode a hit counts only when neither neighbour is a
// word character of the program's list. count receives the number of replacements.
QString ReplaceEx(const QString &text, const QString &find, const QString &replacement,
                  bool replaceAll, bool wholeWord, int *count = nullptr);

// The link in lower case when Allg/LCFiles of iniFile is a non-zero number, else unchanged.
QString FileLCase(const QString &link, const QString &iniFile);

// Context help: dialogs switch the application's help file to the context help file while
// they are open. SetContextHelpFile fixes that file once at start (AppPaths::contextHelpPath);
// SetContextHelp(true) makes it the current help file, SetContextHelp(false) clears it.
void SetContextHelpFile(const QString &path);
void SetContextHelp(bool on);
QString HelpFile();  // the current help file, "" when none is set

// "#RRGGBB" colour texts live in markup/mColor.h.

} // namespace mMain
