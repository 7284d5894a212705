// SPDX-License-Identifier: GPL-3.0-or-later
// The program steps a macro records for the program's own text changes, as macros.dat
// stores them (EditControl::isProgramStep). Recorded by the command handlers, replayed by
// MacroWiring.
#pragma once

#include "markup/InsertApplier.h"
#include "platform/EditControl.h"

#include <QString>

namespace MacroSteps {

//   Command: text is the name of a markup command or a whole-text transform, which the
//            replay runs again on the selection of the moment.
//   Insert:  an insertion through the tag insertion engine; wParam 1 wraps the selection,
//            0 replaces it; text is open + close, lParam the length of open.
enum { Command = 1, Insert = InsertApplier::MacroMessage };

inline EditControl::MacroStep commandStep(const QString &name)
{
    return {Command, 0, 0, name};
}

inline EditControl::MacroStep insertStep(const QString &open, const QString &close, bool wrap)
{
    return InsertApplier::macroStep(open, close, wrap);
}

} // namespace MacroSteps
