// SPDX-License-Identifier: GPL-3.0-or-later
// What .editorconfig files say about one file: encoding, line endings, indentation, trimming.
#pragma once

#include "encodings/LineEnds.h"
#include "encodings/TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Each field is set only when an .editorconfig file gives it a value this editor knows;
// a set field goes before the user's settings for that file.
struct FileStyle {
    std::optional<TextEncoding> charset;           // latin1, utf-8, utf-8-bom, utf-16be/le
    std::optional<LineEnds::Kind> endOfLine;       // lf, crlf, cr
    std::optional<bool> indentWithTabs;            // indent_style = tab | space
    std::optional<int> indentSize;                 // indent_size (tab_width for "tab")
    std::optional<int> tabWidth;                   // tab_width, else a numeric indent_size
    std::optional<bool> trimTrailingWhitespace;
    std::optional<bool> insertFinalNewline;

    // The rules for the file at path (an absolute path; the file need not exist), read
    // with the EditorConfig library from the .editorconfig files of its folder and the
    // folders above, up to one marked "root = true". error (when given) receives the
    // library's message for a file it could not parse; the rules found so far still apply.
    static FileStyle forFile(const QString &path, QString *error = nullptr);

    bool isEmpty() const
    {
        return !charset && !endOfLine && !indentWithTabs && !indentSize && !tabWidth
               && !trimTrailingWhitespace && !insertFinalNewline;
    }
};

namespace FileStyleText {

// Lines of utf8 without the blanks and tabs at their ends; line breaks stay as they are.
QByteArray trimTrailingWhitespace(const QByteArray &utf8);
// utf8 ending in a line break: eol appended when the text has none at its end ("" stays "").
QByteArray withFinalNewline(const QByteArray &utf8, QByteArrayView eol);

} // namespace FileStyleText
