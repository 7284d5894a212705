// SPDX-License-Identifier: GPL-3.0-or-later
// The active document's editor as the editing commands' enabling rules see it.
#pragma once

#include "base/FileTypeMode.h"

// The active document's editor, as the editing rules see it.
struct EditState {
    bool canUndo = false;
    bool canRedo = false;
    bool canPaste = false;
    bool hasSelection = false;
    bool hasText = false;
    FileTypes::Mode mode = FileTypes::ModeOther;   // colouring mode of the active document
    bool hasLink = false;        // a link at the caret (GetLink)
    bool hasHelp = false;        // the document has a default help file

    bool operator==(const EditState &) const = default;
};
