// SPDX-License-Identifier: GPL-3.0-or-later
// The four whole-document transforms of the Edit menu: texts, functions, selection restore.
//
// The applier (frmMain) asks question(t) first when it is not empty (question icon, Yes/No;
// anything but Yes stops there). Under the hourglass it shows statusText(t) with kStatusIcon
// in the status panel "Browser", hides the edit control, remembers the selection (GetSel
// false) and sets the text to Apply(t, text, TabSize) as one undo step that replaces only the
// part that changed, so undo returns to the first change. It then selects
// RestoreRange(remembered, new line count), shows the control, refreshes the display and
// clears the status panel.
#pragma once

#include "markup/InsertEngine.h"

#include <QString>

namespace DocTransforms {

enum class Kind { SpecChar2HTM, HTM2SpecChar, StripTags, ReplaceTabWithSpace };

constexpr int kStatusIcon = 92;   // image of the main image list shown while working

struct Info {
    const char *procedure;   // frmMain procedure
    const char *menuCaption; // Edit menu item
    const char *statusText;
    const char *question;    // "" when the transform runs without asking
};
const Info &info(Kind kind);

// The function applied to the whole text (the entity table is the program-wide one).
QString Apply(Kind kind, const QString &text, int tabSize);

// Every tab replaced by tabSize blanks.
QString ReplaceTabWithSpace(const QString &text, int tabSize);

// The selection to restore after the text changed: when the remembered end line no longer
// exists, start and end line move to the last line (columns are clamped by the control).
InsertEngine::SelRange RestoreRange(InsertEngine::SelRange remembered, int lineCount);

} // namespace DocTransforms
