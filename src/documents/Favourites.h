// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses from a browser's exported bookmark file and from link files.
#pragma once

#include "markup/ParseLinks.h"

#include <QList>
#include <QString>

namespace Favourites {

// Every double-quoted HREF and SRC address of an exported HTML bookmark file, captioned by the
// text after its tag, in file order. Empty when the file can't be read.
QList<mHTML::FoundLink> BookmarkLinks(const QString &bookmarkFile);

// The address of a link file: "URL" in [InternetShortcut] (a .url file) or, failing that, in
// [Desktop Entry] (a freedesktop .desktop link). "" when it holds none.
QString LinkFileAddress(const QString &linkFile);

// Where the bookmark dialog starts: the newest Firefox profile folder under home (where
// bookmarkbackups and exported files usually are), else home itself.
QString BookmarkFolder(const QString &home);

} // namespace Favourites
