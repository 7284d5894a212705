// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder a previewed page's site is: the files the preview may serve beside the page.
#pragma once

#include <QHash>
#include <QString>

namespace SiteRoot {

struct Input {
    QString page;          // the page's path; "" for a document never saved
    QString projectRoot;   // the open project's root folder; "" without a project
    // Roots the user chose, by the folder they were chosen for (the page's folder then).
    QHash<QString, QString> chosen;
    QString home;          // the user's home folder
};

// The site's folder, or "" for a page alone (nothing beside it is served):
//  1. a page in the open project (and a new document while one is open): the project's root;
//  2. the root the user chose for the page's folder or the nearest folder above it;
//  3. the nearest folder from the page's own upwards that holds ".git";
//  4. else the top of the chain of folders holding an index page (index.html, index.htm)
//     above the page's folder, or the page's folder itself when its parent holds none.
// The search never enters the home folder, a folder above it or a system folder ("/",
// /usr, /usr/share, /usr/share/doc, /etc, /var, /tmp, ...); a page that lies directly in
// one of those is a page alone.
QString rootFor(const Input &in);

// True for the folders a search for the root never enters.
bool isOffLimits(const QString &folder, const QString &home);

// The chosen roots kept in a file of the profile, a "folder<TAB>root" line each.
QHash<QString, QString> readChosen(const QString &file);
bool writeChosen(const QString &file, const QHash<QString, QString> &chosen);

} // namespace SiteRoot
