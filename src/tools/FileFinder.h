// SPDX-License-Identifier: GPL-3.0-or-later
// "Find File/Folder": files and folders whose name matches a pattern, under one folder.
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace FileFinder {

struct Request {
    QString folder;             // where the search starts
    QString pattern;            // wildcards ("*.htm", "index.*"); "" matches every name
    bool caseSensitive = false;
};

// Walks the tree under request.folder and calls found with the full path of every file and
// folder whose name matches. Symbolic links are reported when their name matches but never
// followed, so a link to a parent cannot make the walk endless. cancel is checked before every
// entry; the walk stops as soon as it is set. Returns the number of matches. Meant to run on
// a worker thread: it touches nothing but the file system and the callback.
qsizetype find(const Request &request, const std::function<void(const QString &)> &found,
               const std::atomic_bool &cancel);

} // namespace FileFinder
