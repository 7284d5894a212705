// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses from a browser's exported bookmark file and from link files.
#include "documents/Favourites.h"
#include "base/SafeFile.h"

#include "base/mINI.h"

#include <QDir>
#include <QFileInfo>

namespace Favourites {

QList<mHTML::FoundLink> BookmarkLinks(const QString &bookmarkFile)
{
    QList<mHTML::FoundLink> found;
    mHTML::ParseLinks(found, bookmarkFile, QString(), QString());
    // Only values in double quotes count as bookmarks; bare or single-quoted attribute values
    // are page markup that happens to sit in the file.
    QList<mHTML::FoundLink> links;
    if (found.isEmpty()) return links;
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(bookmarkFile, &bytes, &error)) return links;
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (const mHTML::FoundLink &link : std::as_const(found)) {
        // offset is where the attribute's name starts (after any BOM); its value follows "=".
        const qsizetype equals = bytes.indexOf('=', bom + link.offset);
        qsizetype i = equals + 1;
        while (equals >= 0 && i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
        if (equals >= 0 && i < bytes.size() && bytes[i] == '"') links.append(link);
    }
    return links;
}

QString LinkFileAddress(const QString &linkFile)
{
    const QString url = mINI::GetINIString(linkFile, QStringLiteral("InternetShortcut"),
                                           QStringLiteral("URL"), QString());
    if (!url.isEmpty()) return url;
    return mINI::GetINIString(linkFile, QStringLiteral("Desktop Entry"), QStringLiteral("URL"),
                              QString());
}

QString BookmarkFolder(const QString &home)
{
    const QDir firefox(home + QStringLiteral("/.mozilla/firefox"));
    const QFileInfoList profiles =
        firefox.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    return profiles.isEmpty() ? home : profiles.first().absoluteFilePath();
}

} // namespace Favourites
