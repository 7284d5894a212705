// SPDX-License-Identifier: GPL-3.0-or-later
// The Content-Type of a served file, from its name.
#include "MimeTypes.h"

#include <QHash>
#include <QMimeDatabase>

namespace MimeTypes {

QByteArray forFile(const QString &fileName)
{
    // Built once, on the first call, and keyed by lower-case extension.
    static const QHash<QString, QByteArray> table{
        {"html", "text/html"},         {"htm", "text/html"},
        {"shtml", "text/html"},        {"xhtml", "application/xhtml+xml"},
        {"css", "text/css"},           {"js", "text/javascript"},
        {"mjs", "text/javascript"},    {"json", "application/json"},
        {"xml", "application/xml"},    {"txt", "text/plain"},
        {"csv", "text/csv"},           {"svg", "image/svg+xml"},
        {"png", "image/png"},          {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},        {"gif", "image/gif"},
        {"webp", "image/webp"},        {"ico", "image/vnd.microsoft.icon"},
        {"bmp", "image/bmp"},          {"avif", "image/avif"},
        {"woff", "font/woff"},         {"woff2", "font/woff2"},
        {"ttf", "font/ttf"},           {"otf", "font/otf"},
        {"pdf", "application/pdf"},    {"zip", "application/zip"},
        {"wasm", "application/wasm"},  {"mp3", "audio/mpeg"},
        {"ogg", "audio/ogg"},          {"wav", "audio/wav"},
        {"mp4", "video/mp4"},          {"webm", "video/webm"},
    };
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    // The dot must come after the last slash and not be the first character of the name.
    // "/a.d/file" has no extension, and for "/x/.htm" the dot sits right after the slash, so the
    // table is skipped and the database is asked instead.
    if (dot > slash + 1) {
        // Lower-casing lets "PAGE.HTM" match "htm" and give text/html.
        const auto it = table.constFind(fileName.mid(dot + 1).toLower());
        if (it != table.constEnd()) return it.value();
    }
    static const QMimeDatabase db;
    // MatchExtension looks at the name only, so no file is opened or read. The default type is
    // refused here and becomes the fallback below.
    const QMimeType type = db.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (type.isValid() && !type.isDefault()) return type.name().toLatin1();
    return "application/octet-stream";
}

} // namespace MimeTypes
