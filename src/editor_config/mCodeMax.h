// SPDX-License-Identifier: GPL-3.0-or-later
// Applies the editor settings to edit controls; key bindings and macros of all controls.
//
// The colour items and font-style items are the edit control's own (EditControl::ColorItem,
// EditControl::FontStyleItem). The control gives each token class the lexer styles of the
// current language (EditControlStyles.cpp holds the table); in short:
//   Text 4/5, font 0: default and identifier styles of every lexer
//   Number 6/7, font 1: HTML 5, C/C++/Java 4 (and UUID 8), Pascal 7-8, SQL 4, Basic 2
//   Keyword 8/9, font 2: C/C++/Java 5, Pascal 9, SQL 5/8/19-22, embedded script keywords
//   Operator 10/11, font 3: C/C++/Java 10, Pascal 13, SQL 10/24, CSS 5
//   Scope keyword 12/13, font 4: C/C++/Java preprocessor 9 and keyword set 2 (16), Pascal
//     directives 5-6, HTML script and server blocks (14-18)
//   Comment 14/15, font 5: every comment style (HTML 9, C 1-3, SQL 1-3 ...)
//   String 16/17, font 6: quoted strings (HTML 6-7, C 6-7 ...)
//   Tag text 18/19, font 7: HTML other-in-tag 8 and attribute values 19
//   Tag entity 20/21, font 8: HTML entity 10 and SGML entity 28
//   Tag element name 22/23, font 9: HTML tag 1, unknown tag 2, XML tag ends 11-13
//   Tag attribute name 24/25, font 10: HTML attribute 3, unknown attribute 4
//   Line number 26/27, font 11: the line-number margin
//   Window 0: paper of every style without a background of its own; left margin 1: the
//   symbol margin; bookmark 2/3: the bookmark marker; horizontal divider 28: the long-line
//   edge; vertical divider 29: the indentation guides; highlighted line 30: the marker
//   background of the line set by HighlightedLine.
#pragma once

#include "editor_config/EditorSettings.h"
#include "editor_config/KeyTable.h"

class AppPaths;
class EditControl;

namespace mCodeMax {

// Applies the section "Editor" to editControl; on the first call of the session (until
// UnregisterCommands) also loads the key bindings and macros. With showDialog, opens the
// control's settings dialog afterwards.
void LoadEditSettings(EditControl *editControl, bool showDialog, const AppPaths &paths);
// Writes the control's settings to the section "Editor" and the key bindings to hotkeys.dat
// (the document window calls it on the control's PropsChange).
void SaveEditSettings(EditControl *editControl, const AppPaths &paths);

// Registers the commands 2000 to 2003, then loads hotkeys.dat (the profile's, else the
// program's starting bindings). Silent on any failure.
void LoadHotKeys(const AppPaths &paths);
// Loads macros.dat of the profile into the macro slots. Silent on any failure.
void LoadMacros(const AppPaths &paths);
// Writes the ten macro slots to macros.dat (at shutdown).
void SaveMacros(const AppPaths &paths);
// Removes the commands 2000 to 2003 (at shutdown, before SaveMacros).
void UnregisterCommands();

// "Editoroptions...": the stored settings, then the settings dialog, on the active control.
void mnuViewEditOptions_Click(EditControl *active, const AppPaths &paths);

// The settings a control shows now.
EditorSettings settingsOf(const EditControl *editControl);
// Sets one behaviour key (index into the behaviour keys) or one colour/font-style key.
void applyBehaviour(EditControl *editControl, int index, const EditorSettings &s);
void applyLook(EditControl *editControl, int index, const EditorSettings &s);

// Macros between the control and our byte form.
QByteArray currentMacroBytes(int slot);
bool setMacroBytes(int slot, const QByteArray &bytes);

} // namespace mCodeMax
