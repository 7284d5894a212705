// SPDX-License-Identifier: GPL-3.0-or-later
// Which encoding a document's bytes are in: the encoding's name and whether a BOM leads.
#pragma once

#include <QByteArray>
#include <QString>

// The name is the encoding's name in the WHATWG Encoding Standard, in lower case ("utf-8",
// "windows-1252", "shift_jis", "euc-kr", "utf-16le" ...); EncodingLabels maps any label to
// it and gives its converter.
struct TextEncoding {
    QByteArray name = "utf-8";
    // The file starts with a byte order mark, written back on saving.
    bool bom = false;

    static const TextEncoding Utf8;
    static const TextEncoding Utf8Bom;
    static const TextEncoding Windows1252;

    bool isUtf8() const { return name == "utf-8"; }
    bool isWindows1252() const { return name == "windows-1252"; }
    bool isUtf16() const { return name == "utf-16le" || name == "utf-16be"; }
    // "UTF-8", "UTF-8 with BOM", "Shift_JIS", "Windows-1252" ...
    QString displayName() const;

    friend bool operator==(const TextEncoding &a, const TextEncoding &b)
    {
        return a.name == b.name && a.bom == b.bom;
    }
};
