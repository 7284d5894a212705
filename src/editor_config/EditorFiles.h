// SPDX-License-Identifier: GPL-3.0-or-later
// The files "hotkeys.dat" and "macros.dat": their byte layouts, read as untrusted input.
//
// hotkeys.dat, little-endian: 4 bytes signed U (the table's upper bound, its length minus
// one), then U + 1 bytes of key-binding table (KeyTable.h). Bytes after the table are ignored.
//
// macros.dat, little-endian, no header: ten records for the macroSlots 0 to 9, each
//   4 bytes  unused, written as zero, never read
//   2 bytes  number of dimensions: 0 for an empty slot (the record ends here) or 1
//   4 bytes  element count, 4 bytes lower bound (written 0), then count bytes of macro
//            (KeyTable.h)
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace mCodeMax {

constexpr int MacroSlots = 10;
using MacroSlotBytes = std::array<QByteArray, MacroSlots>;

// Files are refused past this size; no table or macro set comes near it.
constexpr qint64 MaxEditorFileSize = 64ll * 1024 * 1024;

// The key-binding table held in hotkeys.dat bytes; nullopt when the file is short, its
// bound is negative or larger than the bytes that follow.
std::optional<QByteArray> decodeHotkeysFile(const QByteArray &file);
QByteArray encodeHotkeysFile(const QByteArray &table);
// A table is handed to the edit control only when its upper bound is above 0.
inline bool hotkeysApply(const QByteArray &table) { return table.size() - 1 > 0; }

// What macros.dat holds. A damaged record (short, a count past the file, bytes that are no
// macro) leaves its slot empty, and the records after it are found again where the rest of
// the file reads as whole records up to its end (sought within 1 MiB of the damaged record);
// so one cut record costs one slot. complete is
// false when anything was left out or could not be read: such a file is kept until the user
// changes a macro.
struct MacrosFile {
    MacroSlotBytes macros;
    bool complete = true;
    bool operator==(const MacrosFile &) const = default;
};
MacrosFile decodeMacrosFile(const QByteArray &file);
QByteArray encodeMacrosFile(const MacroSlotBytes &macroSlots);
// A slot is handed to the edit control only when its upper bound is above 0.
inline bool macroApply(const QByteArray &macro) { return macro.size() - 1 > 0; }

// The hotkeys.dat to read: the profile's, else the program's starting bindings, else "".
QString hotkeysSource(const QString &profileFile, const QString &configFile);

// Reading and writing whole files. Reads refuse files past MaxEditorFileSize; writes replace
// the file atomically and return false when it cannot be written.
std::optional<QByteArray> readHotkeys(const QString &path);
bool writeHotkeys(const QString &path, const QByteArray &table);
// A missing file reads as ten empty slots, complete; one that cannot be read as incomplete.
MacrosFile readMacros(const QString &path);
bool writeMacros(const QString &path, const MacroSlotBytes &macroSlots);

} // namespace mCodeMax
