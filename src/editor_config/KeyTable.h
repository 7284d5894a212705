// SPDX-License-Identifier: GPL-3.0-or-later
// Our byte form of the edit control's key bindings and recorded macros.
//
// Key-binding table (the bytes that follow the 4-byte bound in hotkeys.dat), little-endian:
//   offset 0  4 bytes  "PMKT"
//   offset 4  2 bytes  version, 1
//   offset 6  2 bytes  reserved, 0
//   offset 8  4 bytes  n, number of bindings
//   then n records of 12 bytes:
//     4 bytes key code (Qt::Key, without modifiers)
//     4 bytes modifiers (Qt::KeyboardModifier bits: Shift 0x02000000, Ctrl 0x04000000,
//             Alt 0x08000000, Meta 0x10000000)
//     4 bytes command, signed: an editor command (Scintilla message number of the key command,
//             e.g. 2300 line down) or one of the program's registered commands 2000 to 2003
// A command may appear in several records (main and alternate key); the table is the whole
// set of bindings, so a key not listed is unbound.
//
// Macro (the bytes of one slot in macros.dat), little-endian:
//   offset 0  4 bytes  "PMMC"
//   offset 4  2 bytes  version, 1
//   offset 6  2 bytes  reserved, 0
//   offset 8  4 bytes  n, number of recorded messages
//   then n records of 24 + L bytes: 4 bytes message (signed: a control message, or below 2000
//   one of the editor's command numbers, or below 125 a step of the program: 1 a markup
//   command or transform by name, 2 an insertion), 8 bytes wParam, 8 bytes lParam (both
//   signed), 4 bytes text length L, L bytes text (UTF-8, no terminator; L = 0 for none)
#pragma once

#include "base/EditRecords.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace mCodeMax {

// The records are the edit control's own; the text of a step is UTF-8 in the file.
using KeyBinding = EditKeyBinding;
using MacroStep = EditMacroStep;

// Upper bounds for what we accept from a file: far above any real table or macro.
constexpr quint32 MaxKeyBindings = 4096;
constexpr quint32 MaxMacroSteps = 1u << 20;
constexpr quint32 MaxMacroText = 1u << 20;

QByteArray encodeKeyTable(const QList<KeyBinding> &bindings);
// nullopt when the bytes are not a complete table of this form (wrong signature or version,
// count past the bound or not matching the length).
std::optional<QList<KeyBinding>> decodeKeyTable(const QByteArray &bytes);

QByteArray encodeMacro(const QList<MacroStep> &steps);
std::optional<QList<MacroStep>> decodeMacro(const QByteArray &bytes);
// True when bytes begin as a macro of this form (signature and version); a cheap first test.
bool looksLikeMacro(const QByteArray &bytes);

} // namespace mCodeMax
