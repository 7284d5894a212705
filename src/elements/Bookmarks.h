// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's bookmarks are on this desktop, and the addresses of link files: an
// exported HTML bookmarks file (the format every browser exports), Internet shortcuts (.url)
// and desktop link files (.desktop).
#pragma once

#include <QList>
#include <QString>

#include "markup/ParseLinks.h"

namespace Bookmarks {

// The folder the bookmark file dialog starts in: the default Firefox profile (where Firefox
// exports bookmarks.html), read from profiles.ini below home; home when there is none.
QString BookmarkFolder(const QString &home);

// The links of a bookmarks file in file order (captions and addresses).
QList<mHTML::FoundLink> ReadBookmarkFile(const QString &file);

// The address a link file holds: URL= of [InternetShortcut] (.url) or of [Desktop Entry]
// (.desktop); sections and keys without regard to case, the value whole however long.
// "" when the file has none.
QString ShortcutURL(const QString &file);

} // namespace Bookmarks
