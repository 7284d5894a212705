// SPDX-License-Identifier: GPL-3.0-or-later
// The four whole-document transforms of the Edit menu: texts, functions, selection restore.
//
// The applier (frmMain) runs, for a transform t:
//   1. Only when question(t) is not empty: ask it (question icon, Yes/No); not Yes ends.
//   2. Hourglass; status panel "Browser" := statusText(t), its icon := kStatusIcon;
//      process pending events.
//   3. Hide the edit control; remembered := GetSel(false).
//   4. The control's text := Apply(t, control text, control TabSize), as one undo step that
//      replaces only the part that changed (so undo returns to the first change).
//   5. SetSel(RestoreRange(remembered, new line count), true); show the control; RefreshDisp.
//   6. Status panel text "" and icon none; normal pointer.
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
