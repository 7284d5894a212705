// SPDX-License-Identifier: GPL-3.0-or-later
// "Goto Line...": asks for a line number and moves the editor's caret there.
#pragma once

class EditControl;

class frmGoto {
public:
    // Asks (through the Prompter) until a number from 1 to the line count is given or the
    // user cancels; a wrong number is explained and asked again. Returns whether it moved.
    static bool GotoLine(EditControl *editor);
};
