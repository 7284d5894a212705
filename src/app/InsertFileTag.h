// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a generated file tag into the active document through the insertion engine: a link
// around the selection, a picture at the caret, a style sheet or script link on a line of its
// own above "</HEAD>".
#pragma once

#include "projects/InsertFile.h"

class frmMain;

namespace InsertFileTag {

// Does nothing for Place::Nothing or without an active document.
void Insert(frmMain &main, const mInsertFile::FileTag &tag);

} // namespace InsertFileTag
