// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop has a program for a type of file: the freedesktop association lists
// (mimeapps.list and the applications' mimeinfo.cache) name one for the type or a parent.
#pragma once

#include <QStringList>

namespace DesktopHandlers {

// The association lists of this user and system, most specific first.
QStringList associationFiles();

// True when one of the lists names a program for one of the MIME type names (a type and
// its ancestors, as QMimeType::allAncestors gives them).
bool hasHandler(const QStringList &mimeNames, const QStringList &files = associationFiles());

} // namespace DesktopHandlers
