// SPDX-License-Identifier: GPL-3.0-or-later
// Path and link helpers shared by the whole program. Paths use "/"; the root "/" counts as the
// drive, and an absolute path starts with "/".
#pragma once

#include <QString>

namespace mDateien {

QString AddBackslash(const QString &path);     // one trailing "/" ("" gives "/")
QString RemoveBackslash(const QString &path);  // drops one trailing "/"
QString AddSlash(const QString &text);
QString RemoveSlash(const QString &text);
QString ExtractPath(const QString &path);      // up to and including the last "/"
QString ExtractPathURL(const QString &url);
QString ExtractFilename(const QString &path);
QString ExtractFilenameURL(const QString &url);
QString FileExtension(const QString &path);    // after the last "." of the name, or ""
QString RemoveSuffix(const QString &path, bool dropDot);

// The link text from the document docFile to target: relative where both share a folder
// (compared without regard to case), else absolute ("file:///" + path when withScheme).
// Spaces become "%20".
QString File2URL(const QString &target, const QString &docFile, bool withScheme);
// The local path a link names, relative links resolved against baseDir; "" on failure.
QString URL2File(const QString &link, const QString &baseDir);

QString ShortFileName(const QString &path, int maxLength);  // shortened for display
QString GetLongFilename(const QString &path);   // each component as spelled on disk, or ""
QString GetShortFileName(const QString &path);  // absolute clean path if it exists, or ""
QString GetTempPath();                          // ends with "/"
QString GetTempFileName();                      // creates a new empty file, returns its path
QString GetSystemDirectory();

bool FileExists(const QString &path);
bool DirExists(const QString &path);
bool CreatePath(const QString &folder);

} // namespace mDateien
