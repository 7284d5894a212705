// SPDX-License-Identifier: GPL-3.0-or-later
// What .editorconfig files say about one file: encoding, line endings, indentation, trimming.
#include "encodings/FileStyle.h"

#include <QDir>

#include <editorconfig/editorconfig.h>

namespace {

// Only the exact words "true" and "false" count, after the caller has lowercased them. Any other
// value leaves the option unset, so the user's own setting stays in force.
std::optional<bool> truth(const QByteArray &value)
{
    if (value == "true") return true;
    if (value == "false") return false;
    return std::nullopt;
}

// A width must parse as a whole number from 1 to 64. For example "4" gives 4, while "0", "100" or
// "tab" give nothing.
std::optional<int> width(const QByteArray &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 1 || n > 64) return std::nullopt;
    return n;
}

} // namespace

FileStyle FileStyle::forFile(const QString &path, QString *error)
{
    FileStyle style;
    // An empty or relative path gets an empty style, and the library is never asked.
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return style;
    editorconfig_handle handle = editorconfig_handle_init();
    const QByteArray native = QDir::cleanPath(path).toLocal8Bit();
    const int status = editorconfig_parse(native.constData(), handle);
    // A parse error is reported but not fatal: the pairs the handle holds are still read below.
    if (status != 0 && error) {
        const char *file = editorconfig_handle_get_err_file(handle);
        *error = QString::fromLocal8Bit(editorconfig_get_error_msg(status));
        // The message is prefixed with the file the library names, when it names one.
        if (file) *error = QString::fromLocal8Bit(file) + QStringLiteral(": ") + *error;
    }
    std::optional<int> indentSize;
    bool indentSizeTab = false;
    const int count = editorconfig_handle_get_name_value_count(handle);
    for (int i = 0; i < count; ++i) {
        const char *name = nullptr;
        const char *rawValue = nullptr;
        editorconfig_handle_get_name_value(handle, i, &name, &rawValue);
        if (!name || !rawValue) continue;
        const QByteArray key(name);
        // Only the value is lowercased, so "UTF-8" or "CRLF" match while keys must be written in
        // lowercase.
        const QByteArray value = QByteArray(rawValue).toLower();
        if (key == "charset") {
            // latin1 is read and written as windows-1252 without a BOM.
            if (value == "latin1") style.charset = TextEncoding{"windows-1252", false};
            else if (value == "utf-8") style.charset = TextEncoding::Utf8;
            else if (value == "utf-8-bom") style.charset = TextEncoding::Utf8Bom;
            else if (value == "utf-16le" || value == "utf-16be")
                style.charset = TextEncoding{value, true};
        } else if (key == "end_of_line") {
            if (value == "lf") style.endOfLine = LineEnds::Kind::LF;
            else if (value == "crlf") style.endOfLine = LineEnds::Kind::CRLF;
            else if (value == "cr") style.endOfLine = LineEnds::Kind::CR;
        } else if (key == "indent_style") {
            if (value == "tab") style.indentWithTabs = true;
            else if (value == "space") style.indentWithTabs = false;
        } else if (key == "indent_size") {
            // For "tab", width() fails, so indentSize stays unset and the flag carries the
            // meaning. A later indent_size pair replaces both.
            indentSizeTab = value == "tab";
            indentSize = width(value);
        } else if (key == "tab_width") {
            style.tabWidth = width(value);
        } else if (key == "trim_trailing_whitespace") {
            style.trimTrailingWhitespace = truth(value);
        } else if (key == "insert_final_newline") {
            style.insertFinalNewline = truth(value);
        }
    }
    editorconfig_handle_destroy(handle);
    // indent_size = tab means the tab width; a number without tab_width sets that as well.
    style.indentSize = indentSizeTab ? style.tabWidth : indentSize;
    // For example, indent_size = 4 with no tab_width gives indentSize 4 and tabWidth 4.
    // indent_size = tab with tab_width = 8 gives 8 for both. indent_size = tab alone leaves both
    // unset.
    if (!style.tabWidth && indentSize) style.tabWidth = indentSize;
    return style;
}

namespace FileStyleText {

QByteArray trimTrailingWhitespace(const QByteArray &utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    qsizetype line = 0;
    // The loop runs one step past the end so the last line, which has no break, is trimmed too.
    for (qsizetype i = 0; i <= utf8.size(); ++i) {
        // Each CR or LF ends a line on its own, so the empty span between the CR and LF of a CRLF
        // adds nothing. For example "a \r\n" gives "a\r\n".
        if (i < utf8.size() && utf8[i] != '\n' && utf8[i] != '\r') continue;
        qsizetype end = i;
        while (end > line && (utf8[end - 1] == ' ' || utf8[end - 1] == '\t')) --end;
        out.append(utf8.constData() + line, end - line);
        // The break byte itself is copied unchanged; the final pass has none to copy.
        if (i < utf8.size()) out.append(utf8[i]);
        line = i + 1;
    }
    return out;
}

QByteArray withFinalNewline(const QByteArray &utf8, QByteArrayView eol)
{
    // Text ending in a lone CR already counts as ending in a break. Empty text gets no newline.
    if (utf8.isEmpty() || utf8.endsWith('\n') || utf8.endsWith('\r')) return utf8;
    return utf8 + eol.toByteArray();
}

} // namespace FileStyleText
