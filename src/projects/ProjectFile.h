// SPDX-License-Identifier: GPL-3.0-or-later
// The project file (".pmp"): a member list and the site settings in a fixed binary layout.
//
// Layout, little-endian:
//   0     int32   number of members minus one (never negative)
//   4     7 bytes "PMP02.1"
//   11    int16   replace-root flag (0 or -1)
//   13    6 x 260 root folder, server address, pictures, style sheets, index file, scripts
//   1573  int16   line break kind (0 CR LF, 1 LF)
//   1575  2 x 260 reserved, kept byte for byte
//   2095  members: int16 length + that many bytes of the full path, in order
// Files of the older layout carry no settings: any other seven bytes at offset 4, and the
// member list starts at offset 11.
#pragma once

#include "base/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ProjectFile {

constexpr int FieldSize = 260;
constexpr int HeaderSize = 11;
constexpr int RecordSize = 2 + 6 * FieldSize + 2 + 2 * FieldSize;  // 2084
constexpr int ListOffset = HeaderSize + RecordSize;                // 2095
inline constexpr char Signature[] = "PMP02.1";

// One fixed text field as stored: 260 bytes. A field never given a value is all NUL; a value
// is stored left-aligned and padded with spaces, a longer one cut at 260 bytes.
class TextField {
public:
    TextField() { m_bytes.fill('\0', FieldSize); }
    // The text up to the first NUL, spaces trimmed at both ends.
    QString text() const;
    void setText(const QString &text);
    const QByteArray &bytes() const { return m_bytes; }
    // Takes exactly FieldSize bytes.
    static TextField fromBytes(QByteArray bytes);

    friend bool operator==(const TextField &, const TextField &) = default;

private:
    QByteArray m_bytes;
};

// The settings record, fields in file order.
struct Settings {
    bool replaceRoot = false;  // PSReplaceRoot
    TextField rootDir;         // PSRootDir
    TextField serverAdd;       // PSServerAdd
    TextField imageDir;        // PSImageDir
    TextField cssDir;          // PSCSSDir
    TextField indexFile;       // PSIndexFile
    TextField jsDir;           // PSJSDir
    qint16 lineDel = 0;        // PSLineDel: 0 CR LF, 1 LF
    std::array<TextField, 2> reserved;

    friend bool operator==(const Settings &, const Settings &) = default;
};

struct Contents {
    std::optional<Settings> settings;  // none for a file of the older layout
    QStringList members;               // full paths, in file order

    friend bool operator==(const Contents &, const Contents &) = default;
};

// The file's bytes for settings and members; nothing for an empty member list (a project
// without members is not written) or a path too long for its 16-bit length.
std::optional<QByteArray> encode(const Settings &settings, const QStringList &members);

// Reads a whole project file. Every count and length is checked against the bytes left;
// the file must end exactly where its member list ends. Nothing for anything else.
std::optional<Contents> decode(const QByteArray &bytes);

// encode() written through SafeFile::write (the old file survives a failed save).
bool save(const QString &path, const Settings &settings, const QStringList &members,
          SafeFile::Error *error);
// SafeFile::read() then decode(); error is set when the file could not be read.
std::optional<Contents> load(const QString &path, SafeFile::Error *error);

} // namespace ProjectFile
